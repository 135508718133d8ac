/*
 * Gathers the loops of a plain solid hatch into the pending path while the fill type is forced to
 * filled. DrawHatch first sorts out the hatches that draw nothing or go to their own worldDraw.
 * The remaining loops are carried from the hatch's plane to the world as they are appended, from
 * vertices with bulges or from single edges. They must share one path, or islands would be filled
 * over instead of left empty.
 */
#include "module/capture/overrides/HatchFill.h"

#include "module/capture/draw/PdfGiWorldDraw.h"
#include "module/capture/paths/GeometryHelpers.h"
#include "module/capture/paths/HatchEdges.h"
#include "runtime/cad/entities/hatch/AcDbHatch.h"
#include "runtime/cad/geometry/curves/AcGeCircArc3d.h"

#include <algorithm>

namespace sheetwright {
namespace {

using Loop = AcDbHatch::Loop;

bool isPlainSolid(const AcDbHatch& hatch) {
    return hatch.isSolidFill() && !hatch.isGradient() && hatch.hatchStyle() == AcDbHatch::kNormal;
}

bool hasTextBox(const AcDbHatch& hatch) {
    return std::ranges::any_of(hatch.definition().loops,
                               [](const Loop& loop) { return loop.type & AcDbHatch::kTextbox; });
}

/// From kNotClosed upward, every flag marks a loop that bounds nothing.
bool isDrawn(const Loop& loop) {
    // The type is a set of bits, so a single higher flag lifts the value to kNotClosed or beyond,
    // whatever lower flags are set.
    return loop.type < AcDbHatch::kNotClosed;
}

void appendPolylineLoop(GeometricPath& path, const Loop& loop, const AcGeMatrix3d& toWorld) {
    const auto vertex = [&](std::size_t i) {
        return toWorld * AcGePoint3d(loop.vertices[i % loop.vertices.size()]);
    };
    AcGePoint3d from = vertex(0);
    path.beginFigure(from);
    for (std::size_t i = 0; i < loop.vertices.size(); ++i) {
        const AcGePoint3d to = vertex(i + 1);
        const double bulge = i < loop.bulges.size() ? loop.bulges[i] : 0;
        // A bulge of 1 is a half circle. The last segment, back to vertex 0, is added here only if
        // it is an arc; a straight one is left to close() in appendLoop. Coincident points
        // determine no arc.
        if (bulge != 0 && !from.isEqualTo(to))
            path.continueWith(AcGeCircArc3d::fromBulge(from, to, bulge, toWorld.zAxis()));
        else if (i + 1 < loop.vertices.size())
            path.lineTo(to);
        from = to;
    }
}

void appendLoop(PdfGiWorldGeometry& geometry, const Loop& loop, const AcGeMatrix3d& toWorld) {
    GeometricPath& path = geometry.pendingPath();
    if (!loop.vertices.empty())
        appendPolylineLoop(path, loop, toWorld);
    for (const auto& edge : loop.edges)
        AppendHatchEdge(path, *edge, toWorld, geometry.context.tolerance);
    path.close();
}

} // namespace

bool DrawHatch(PdfGiWorldGeometry& geometry, const AcDbHatch& hatch) {
    // With filling off a plain solid shows nothing, and true counts it as drawn. Patterns and
    // gradients pass on to the next test.
    if (isPlainSolid(hatch) && !geometry.context.fillMode)
        return true;
    if (!isPlainSolid(hatch) || hasTextBox(hatch))
        return hatch.worldDraw(*CurrentPdfGiWorldDraw);

    // The rightmost factor acts first: the ECS places the point, then the elevation lifts it along
    // the normal. With normal (0,0,1) and elevation 5, (2,3) ends at (2,3,5).
    const AcGeMatrix3d toWorld =
        AcGeMatrix3d::translation(hatch.normal() * hatch.elevation()) * hatch.getEcs();
    const FillTypeScope filled(geometry.traits, kAcGiFillAlways);
    for (const Loop& loop : hatch.definition().loops) {
        if (isDrawn(loop))
            appendLoop(geometry, loop, toWorld);
    }
    return true;
}

} // namespace sheetwright
