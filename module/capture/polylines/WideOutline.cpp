/*
 * Gathers the pieces of a wide polyline in three paths, for closed outlines, thin curves and
 * shading lines, and hands them to the geometry together in `finish`. Until then only the elements
 * of complex linetypes go to the geometry, straight away. The extrusion is taken from the traits
 * once, on construction, so thickness and normal must be in force by then. With an extrusion,
 * outlines and thin curves are written a second time at the top, while the shading already spans
 * both levels.
 */
#include "module/capture/polylines/WideOutline.h"

#include "module/capture/PdfGiWorldGeometry.h"
#include "module/capture/linetypes/ComplexLinetypeElements.h"
#include "module/capture/linetypes/ThicknessEdges.h"
#include "module/capture/paths/GeometryHelpers.h"
#include "runtime/cad/entities/strokes/WallSteps.h"
#include "runtime/cad/geometry/curves/AcGeLine3d.h"

#include <algorithm>
#include <array>

namespace sheetwright {
namespace {

// One side of a wide arc; `side` is -1 for the inner and 1 for the outer. A tapering side is a spiral, for
// which the circle through its ends and its middle stands.
struct ArcSide {
    std::array<AcGePoint3d, 3> points;
    AcGeCircArc3d arc;

    // Takes three points at the start, middle and end of the side, each half the local width away
    // from the centre line. With a radius of 10 and widths of 2, 3 and 4 there, the outer side has
    // radii 11, 11.5 and 12, the inner 9, 8.5 and 8.
    ArcSide(const AcGeCircArc3d& centerLine, const Taper& widths, double side) {
        const auto radiusAt = [&](double fraction) {
            return centerLine.radius() + side * widths.at(fraction) / 2;
        };
        const ConicArc conic = centerLine.conic();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const double fraction = static_cast<double>(i) / 2;
            const AcGeVector3d outward = conic.radiusAt(centerLine.getInterval().at(fraction)).normal();
            points[i] = conic.center + outward * radiusAt(fraction);
        }
        // An even width gives a true circle about the same centre. This also serves a full turn,
        // where the first and last points coincide and three points could not fix a circle.
        arc = widths.start == widths.end
                  ? AcGeCircArc3d(conic.center, centerLine.normal(), centerLine.refVec(), radiusAt(0),
                                  conic.start, conic.end)
                  : ArcThroughThreePoints(points[0], points[1], points[2]);
    }
};

AcGeCircArc3d reversed(AcGeCircArc3d arc) {
    arc.reverseParam();
    return arc;
}

// Empty where the radius misses the side; of several crossings the last one counts.
std::optional<AcGePoint3d> crossing(const AcGeLine3d& radius, const AcGeCircArc3d& side) {
    const std::vector<AcGePoint3d> points = radius.intersectWith(side.conic());
    return points.empty() ? std::nullopt : std::optional(points.back());
}

} // namespace

WideOutline::WideOutline(PdfGiWorldGeometry& geometry, bool filled)
    : geometry_(geometry), window_(geometry), filled_(filled) {
    // Left unset without thickness, so testing `extrusion_` tells whether anything is raised. A
    // negative thickness extrudes against the normal.
    if (geometry.traits.thickness() != 0)
        extrusion_ = geometry.traits.normal() * geometry.traits.thickness();
}

void WideOutline::addUprights(std::initializer_list<AcGePoint3d> feet) {
    if (extrusion_)
        for (const AcGePoint3d& foot : feet)
            shading_.addLine(foot, foot + *extrusion_);
}

void WideOutline::drawWidePiece(WideEdge start, WideEdge end) {
    // If the two ends crossed, the halves of the piece would turn opposite ways, and under the
    // winding rule one of them could cancel against a piece it overlaps.
    if (filled_)
        uncrossEdges(start, end);
    outlines_.addPolyline(std::array{start.right, start.left, end.left, end.right});
    outlines_.close();
    addUprights({start.right, start.left, end.left, end.right});
}

// Only the walls are added here; the copy of the curve at the top comes from `finish`.
void WideOutline::drawThin(const AcGeCurve3d& curve) {
    thinCurves_.addCurve(curve);
    if (extrusion_ && curve.type() == AcGe::kCircArc3d)
        DrawArcThicknessEdges(shading_, static_cast<const AcGeCircArc3d&>(curve), *extrusion_);
    else
        addUprights({curve.startPoint(), curve.endPoint()});
}

void WideOutline::drawElements(const AcGeCurve3d& curve, const DashLayout& layout,
                               const ElementPlacement& placement) {
    DrawComplexLinetypeElements(geometry_, curve, layout, placement);
}

void WideOutline::drawWideArc(AcGeCircArc3d arc, Taper widths, const AcGeVector3d& normal) {
    if (widths.isThin())
        return drawThin(arc);
    // Sides of even width are exact circles, so a fill needs no splitting, and turning the arc
    // round leaves its widths as they are.
    if (filled_ && widths.start == widths.end)
        return drawArcPiece(arc.normal().dotProduct(normal) < 0 ? reversed(arc) : arc, widths);

    // Quarter turns keep circular sides close to the spiral. The last piece takes what is left.
    const int count = std::max(1, static_cast<int>(std::ceil(arc.sweep() / kHalfPi - 1e-9)));
    // Taken before the loop, because `setAngles` narrows `arc` itself to one piece after another.
    const AcGeInterval angles = arc.getInterval();
    // A sweep of 200 degrees gives three pieces, at fractions 0 to 0.45, 0.45 to 0.9 and 0.9 to 1.
    // The 1e-9 above keeps rounding from adding a sliver after an exact quarter turn.
    for (int i = 0; i < count; ++i) {
        const double from = i * kHalfPi / angles.length();
        const double to = i + 1 < count ? (i + 1) * kHalfPi / angles.length() : 1;
        arc.setAngles(angles.at(from), angles.at(to));
        if (arc.normal().dotProduct(normal) < 0)
            drawArcPiece(reversed(arc), widths.between(to, from));
        else
            drawArcPiece(arc, widths.between(from, to));
    }
}

// The outline goes along the inner side, across the end, back along the outer side and across the
// start, so its sense of turning follows that of `arc`. That is why callers filling pieces first
// align the arc with the normal.
void WideOutline::drawArcPiece(const AcGeCircArc3d& arc, const Taper& widths) {
    const ArcSide inner(arc, widths, -1);
    const ArcSide outer(arc, widths, 1);
    outlines_.beginFigure(inner.points.front());
    outlines_.continueWith(inner.arc);
    outlines_.continueWith(AcGeLineSeg3d(inner.points.back(), outer.points.back()));
    outlines_.continueWith(reversed(outer.arc));
    outlines_.continueWith(AcGeLineSeg3d(outer.points.front(), inner.points.front()));
    if (!filled_)
        drawRadialLines(arc, inner.arc, outer.arc);
}

// An arc that is only outlined is shaded with lines across its width.
void WideOutline::drawRadialLines(const AcGeCircArc3d& arc, const AcGeCircArc3d& inner,
                                  const AcGeCircArc3d& outer) {
    const int steps = ribStepsOf(arc.sweep());
    const bool isSector = inner.radius() <= arc.center().reach();
    // The outline already has lines across both ends, so the first and last ribs are left out
    // unless the ribs start at the centre. Of 4 steps, a sector draws ribs 0 to 4, other arcs 1 to
    // 3.
    const int margin = isSector ? 0 : 1;
    for (int step = margin; step <= steps - margin; ++step) {
        const AcGeLine3d radius(arc.center(), arc.conic().radiusAt(arc.getInterval().at(1.0 * step / steps)));
        const std::optional<AcGePoint3d> from = isSector ? outer.center() : crossing(radius, inner);
        const std::optional<AcGePoint3d> to = crossing(radius, outer);
        if (!from || !to)
            continue;
        shading_.addLine(*from, *to);
        // With thickness the rib becomes a closed four-sided wall from bottom to top.
        if (extrusion_) {
            shading_.lineTo(*to + *extrusion_);
            shading_.lineTo(*from + *extrusion_);
            shading_.close();
        }
    }
}

void WideOutline::finish() {
    const auto write = [&](const GeometricPath& path, bool alsoAtTop) {
        if (path.empty())
            return;
        geometry_.pendingPath().append(path);
        if (alsoAtTop && extrusion_)
            geometry_.pendingPath().append(path, *extrusion_);
    };
    ContentWriter& content = geometry_.content;
    // Only the outlines are ever filled. Thin curves and shading are stroked in either case, since
    // they enclose no area of their own.
    const folium::PaintOp previous =
        content.setDrawingMode(filled_ ? folium::PaintOp::WindingFill : folium::PaintOp::Stroke);
    write(outlines_, true);
    content.setDrawingMode(folium::PaintOp::Stroke);
    write(thinCurves_, true);
    write(shading_, false);
    content.setDrawingMode(previous);
}

} // namespace sheetwright
