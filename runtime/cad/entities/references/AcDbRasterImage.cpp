#include "runtime/cad/entities/references/AcDbRasterImage.h"

#include "runtime/cad/entities/PlanarEntity.h"
#include "runtime/cad/entities/references/Outline.h"
#include "runtime/cad/graphics/AcGiViewportDraw.h"

namespace sheetwright {
namespace {

AcDbRasterImage::Definition alwaysClipped(AcDbRasterImage::Definition definition) {
    definition.isClipped = true;
    definition.displayOptions |= AcDbRasterImage::kClip;
    return definition;
}

} // namespace

RX_DEFINE_CLASS(AcDbRasterImageDef, AcDbObject, u"IMAGEDEF");
RX_DEFINE_CLASS(AcDbRasterImage, AcDbEntity, u"IMAGE");
RX_DEFINE_CLASS(AcDbWipeout, AcDbRasterImage, u"WIPEOUT");

AcDbRasterImage::AcDbRasterImage(Definition definition) : definition_(std::move(definition)) {
    std::vector<AcGePoint2d>& boundary = definition_.clipBoundary;
    definition_.isClipped = definition_.isClipped && boundary.size() > 1;
    boundary = boundary.size() > 1 ? closedOutline(std::move(boundary)) : cornerPixels();
}

void AcDbRasterImage::setDisplayOpt(ImageDisplayOpt option, bool on) {
    int& options = definition_.displayOptions;
    changeProperty(options, on ? options | option : options & ~option);
}

AcGeMatrix3d AcDbRasterImage::getPixelToModelTransform() const {
    const AcGeVector3d& right = definition_.uPixel;
    const AcGeVector3d& up = definition_.vPixel;
    const AcGePoint3d firstPixel = definition_.origin + right * 0.5 + up * (definition_.size.y - 0.5);
    return AcGeMatrix3d::coordSystem(firstPixel, right, -up, right.crossProduct(up).normal());
}

std::vector<AcGePoint2d> AcDbRasterImage::cornerPixels() const {
    return closedOutline({{-0.5, definition_.size.y - 0.5}, {definition_.size.x - 0.5, -0.5}});
}

std::vector<AcGePoint3d> AcDbRasterImage::inModel(std::span<const AcGePoint2d> pixels) const {
    const AcGeMatrix3d toModel = getPixelToModelTransform();
    std::vector<AcGePoint3d> points;
    for (const AcGePoint2d& pixel : pixels)
        points.push_back(toModel * AcGePoint3d(pixel));
    return points;
}

std::vector<AcGePoint3d> AcDbRasterImage::getVertices() const {
    return inModel(isClipped() && isSetDisplayOpt(kClip) ? clipBoundary() : cornerPixels());
}

void AcDbRasterImage::viewportDraw(AcGiViewportDraw& draw) const {
    draw.geometry().polyline(getVertices());
}

std::optional<AcDbExtents> AcDbRasterImage::geomExtents() const {
    return ifValid(boxAround(isClipInverted() ? inModel(cornerPixels()) : getVertices()));
}

AcDbWipeout::AcDbWipeout(Definition definition) : AcDbRasterImage(alwaysClipped(std::move(definition))) {}

} // namespace sheetwright
