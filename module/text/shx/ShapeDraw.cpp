#include "module/text/shx/ShapeDraw.h"

#include "module/capture/draw/PdfGiWorldDraw.h"
#include "module/platform/holders/AcSmartPtr.h"
#include "runtime/cad/entities/curves/AcDbArc.h"

namespace sheetwright {

namespace {

/// The host knows what becomes of an arc that is slanted or stretched.
void drawDistortedArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius,
                      const AcGeVector3d& startVector, double sweep, const AcGeMatrix3d& glyphToWorld) {
    const double startAngle = normal.perpVector().angleTo(startVector, normal);
    const AcDbArc arc(center, normal, radius, startAngle, startAngle + sweep);
    if (const AcSmartPtr<AcDbEntity> copy = TransformedEntityCopy(arc, glyphToWorld))
        copy->worldDraw(*CurrentPdfGiWorldDraw);
}

} // namespace

ShapeDraw::ShapeDraw(const AcGeMatrix3d& glyphToWorld) {
    setTransform(glyphToWorld);
    stroke_[0] = glyphToWorld.origin();
}

void ShapeDraw::setTransform(const AcGeMatrix3d& glyphToWorld) {
    GlyphDraw::setTransform(glyphToWorld);
    uniformScale_ = glyphToWorld.isUniScaledOrtho();
}

void ShapeDraw::moveTo(const AcGePoint3d& point) {
    drawStroke();
    stroke_[0] = transform() * point;
    extents_.addPoint(point);
}

void ShapeDraw::lineTo(const AcGePoint3d& point) {
    // With a thickness every corner gets an upright, which a polyline has at its ends only.
    if (strokeSize_ == stroke_.size() || CurrentPdfGiSubEntityTraits->thickness() != 0)
        drawStroke();
    stroke_[strokeSize_++] = transform() * point;
    extents_.addPoint(point);
}

void ShapeDraw::arc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius,
                    const AcGeVector3d& startVector, double sweep) {
    drawStroke();
    const AcGeMatrix3d& toWorld = transform();
    if (uniformScale_) {
        CurrentPdfGiWorldGeometry->circularArc(toWorld * center, radius * toWorld.xAxis().length(),
                                               toWorld * normal, toWorld * startVector, sweep,
                                               kAcGiArcSimple);
    } else {
        drawDistortedArc(center, normal, radius, startVector, sweep, toWorld);
    }

    const AcGePoint3d end = center + startVector.rotatedBy(sweep, normal);
    stroke_[0] = toWorld * end;
    for (const AcGePoint3d& point :
         {center, center + startVector, center + startVector.rotatedBy(sweep / 2, normal), end})
        extents_.addPoint(point);
}

void ShapeDraw::endCharacter(const AcGePoint3d& origin) {
    // A stroke that runs on into the next character must stay whole.
    if (strokeSize_ == 1)
        CurrentPdfGiWorldGeometry->content.flushRecurringFigure(transform() * origin, transform().xAxis());
}

void ShapeDraw::drawStroke() {
    if (strokeSize_ == 1)
        return;
    CurrentPdfGiWorldGeometry->polyline({stroke_.data(), strokeSize_},
                                        &CurrentPdfGiSubEntityTraits->normal());
    stroke_[0] = stroke_[strokeSize_ - 1];
    strokeSize_ = 1;
}

} // namespace sheetwright
