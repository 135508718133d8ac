/*
 * Decides between fill and outline, has a cutter split the polyline by its dash pattern into a
 * `WideOutline`, and writes the result at the end. The order matters: the pattern is read before
 * the linetype is made continuous, and `finish` runs while it still is, or the outline of each
 * dash would itself be dashed.
 */
#include "module/capture/polylines/WidePolyline.h"

#include "module/capture/PdfGiWorldGeometry.h"
#include "module/capture/linetypes/LinePatterns.h"
#include "module/capture/polylines/WideOutline.h"
#include "runtime/cad/entities/curves/AcDbPolyline.h"

namespace sheetwright {
namespace {

// Each repeated vertex becomes a line without length, a dot, to which thickness adds an upright.
void drawRepeatedVertices(WideOutline& outline, const AcDbPolyline& polyline, std::size_t first,
                          std::size_t bound) {
    for (std::size_t i = first; i < bound; ++i)
        if (polyline.segType(i) == AcDbPolyline::kCoincident)
            outline.drawThin(AcGeLineSeg3d(polyline.getPointAt(i), polyline.getPointAt(i)));
}

} // namespace

void DrawWidePolyline(PdfGiWorldGeometry& geometry, const AcDbPolyline& polyline, std::size_t first,
                      std::size_t bound) {
    const bool filled = geometry.context.fillMode && !geometry.state.fillSuppressed &&
                        geometry.context.modelViewDir.isParallelTo(polyline.normal());
    WideOutline outline(geometry, filled);
    WidePolylineCutter cutter(polyline, first, bound, outline);

    const std::optional<DashPattern> pattern = DashPatternFor(geometry.traits, cutter.length());
    const ContinuousLinetypeScope solid(geometry.traits);
    cutter.cut(pattern, geometry.traits.plotStylePenSetsLinetype());
    // A dot has no area, so among filled pieces it would not show.
    if (!filled && (pattern || polyline.hasBulges()))
        drawRepeatedVertices(outline, polyline, first, bound);
    outline.finish();
}

} // namespace sheetwright
