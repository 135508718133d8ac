/*
 * Draws ellipses and splines as true curves, leaders as their pieces and wipeouts as white
 * polygons, and hands the other entities to worldDraw, some after adjusting shared state. Scoped
 * values in the geometry's state and traits hold only during that call, which draws through
 * CurrentPdfGiWorldDraw, so this must be set beforehand. A handler that finishes the work itself
 * answers true; the others pass on the answer of the call they end with.
 */
#include "module/capture/overrides/GeometryOverrides.h"

#include "module/capture/DrawEntity.h"
#include "module/capture/draw/PdfGiWorldDraw.h"
#include "module/capture/linetypes/LinetypedCurves.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/entities/annotation/AcDbLeader.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "runtime/cad/entities/curves/AcDb2dPolyline.h"
#include "runtime/cad/entities/curves/AcDbEllipse.h"
#include "runtime/cad/entities/curves/AcDbSpline.h"
#include "runtime/cad/entities/faces/AcDbSolid.h"
#include "runtime/cad/entities/references/AcDbRasterImage.h"
#include "runtime/cad/entities/references/FrameVariables.h"
#include "runtime/cad/geometry/curves/AcGeNurbCurve3d.h"
#include "runtime/system/ScopeExit.h"

namespace sheetwright {
namespace {

bool drawFilledUnless(bool slanted, PdfGiWorldGeometry& geometry, const AcDbEntity& entity) {
    const ScopedValue outlineOnly(geometry.state.fillSuppressed, slanted);
    return entity.worldDraw(*CurrentPdfGiWorldDraw);
}

} // namespace

bool DrawEllipseOverride(PdfGiWorldGeometry& geometry, const AcDbEllipse& ellipse) {
    DrawEllipseWithLinetype(geometry, ellipse.curve());
    return true;
}

bool DrawSplineOverride(PdfGiWorldGeometry& geometry, const AcDbSpline& spline) {
    geometry.drawLinetypedCurve(spline.curve());
    return true;
}

bool Draw2dPolyline(PdfGiWorldGeometry& geometry, const AcDb2dPolyline& polyline) {
    const AcDbPolyline light = polyline.asLightPolyline();
    // Wide or unsplined polylines keep the light polyline's own drawing, and so do those with
    // fewer than three vertices, through which no curve but a straight line is determined.
    if (light.hasWidth() || !polyline.isSplined() || light.numVerts() < 3)
        return light.worldDraw(*CurrentPdfGiWorldDraw);

    // The vertices only sample the spline, so a smooth curve is laid through them again.
    std::vector<AcGePoint3d> points(light.numVerts());
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = light.getPointAt(i);
    geometry.drawLinetypedCurve(AcGeNurbCurve3d::throughFitPoints(points, {}, {}, polyline.isClosed()));
    return true;
}

bool DrawSolidEntity(PdfGiWorldGeometry& geometry, const AcDbSolid& solid) {
    geometry.traits.setThickness(0);
    // The arrowheads of dimensions are filled from wherever they are seen.
    const bool slanted = !geometry.state.drawingDimensionBlock &&
                         !(geometry.modelToPage() * solid.normal()).isParallelTo(AcGeVector3d::kZAxis);
    // isParallelTo also accepts the opposite direction, so a solid seen squarely from behind is
    // not slanted. A normal that comes out as (0,0,-1) on the page passes, while (0,1,1)
    // suppresses the fill.
    return drawFilledUnless(slanted, geometry, solid);
}

bool DrawTraceEntity(PdfGiWorldGeometry& geometry, const AcDbTrace& trace) {
    // The same question as for solids, asked in model space and without the exception for
    // dimension blocks.
    return drawFilledUnless(!trace.normal().isParallelTo(geometry.context.modelViewDir), geometry, trace);
}

bool DrawLeader(PdfGiWorldGeometry& geometry, const AcDbLeader& leader) {
    // The exploded pieces belong to the list, which lives until the loop ends and then frees them.
    for (const std::unique_ptr<AcDbEntity>& piece : leader.explode())
        DrawEntity(geometry, *piece);
    return true;
}

bool DrawViewportEntity(PdfGiWorldGeometry& geometry, const AcDbViewport& viewport) {
    const ScopedValue locked(geometry.traits.lineweightLocked, true);
    return viewport.worldDraw(*CurrentPdfGiWorldDraw);
}

bool DrawWipeout(PdfGiWorldGeometry& geometry, const AcDbRasterImage& wipeout) {
    // PDF paints in order: what was gathered before the wipeout has to be written first, or it
    // would land on top of the white instead of beneath it.
    geometry.flushPendingPath();
    return geometry.fillPolygonWhite(wipeout.getVertices(),
                                     AcDbWipeoutVariables::plotsFramesIn(*geometry.context.database()));
}

} // namespace sheetwright
