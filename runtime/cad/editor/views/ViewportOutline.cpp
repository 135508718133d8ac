/*
 * Turns a viewport's border into a closed polygon on the sheet, which the other methods then
 * query. The constructor samples the clip entity if it is a curve it knows, and otherwise takes
 * the rectangle, so there are at least three corners from then on.
 */
#include "runtime/cad/editor/views/ViewportOutline.h"

#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "runtime/cad/entities/curves/AcDb2dPolyline.h"
#include "runtime/cad/entities/curves/AcDbCircle.h"
#include "runtime/cad/entities/curves/AcDbEllipse.h"
#include "runtime/cad/entities/curves/AcDbPolyline.h"
#include "runtime/cad/entities/curves/AcDbSpline.h"
#include "runtime/cad/geometry/PointInPolygon.h"

#include <algorithm>

namespace sheetwright {
namespace {

std::vector<AcGePoint3d> pointsOf(const AcDbPolyline& polyline, double deviation) {
    std::vector<AcGePoint3d> points;
    for (std::size_t index = 0; index < polyline.numVerts(); ++index) {
        points.push_back(polyline.getPointAt(index));
        // Arcs are followed by sample points; other segments need only their vertices.
        if (polyline.segType(index) == AcDbPolyline::kArc)
            polyline.getArcSegAt(index).appendSamplePoints(deviation, points);
    }
    return points;
}

std::vector<AcGePoint3d> pointsOf(const AcDbObject* curve, double deviation) {
    if (const auto* polyline = AcDbPolyline::cast(curve))
        return pointsOf(*polyline, deviation);
    if (const auto* polyline = AcDb2dPolyline::cast(curve))
        return pointsOf(polyline->asLightPolyline(), deviation);
    if (const auto* circle = AcDbCircle::cast(curve))
        return AcGeCircArc3d(circle->center(), circle->normal(), circle->radius()).getSamplePoints(deviation);
    if (const auto* ellipse = AcDbEllipse::cast(curve))
        return ellipse->curve().getSamplePoints(deviation);
    if (const auto* spline = AcDbSpline::cast(curve))
        return spline->curve().getSamplePoints(deviation);
    // Another kind of entity gives no points, which makes the constructor fall back to the
    // rectangle.
    return {};
}

} // namespace

ViewportOutline::ViewportOutline(const AcDbViewport& viewport) {
    const AcDbExtents2d box = viewport.geomExtents()->xy();
    // For a viewport 300 wide and 200 high the curve may deviate by 0.003.
    if (viewport.isNonRectClipOn())
        for (const AcGePoint3d& point :
             pointsOf(objectOf(viewport.nonRectClipEntityId()), std::max(box.width(), box.height()) * 1e-5))
            corners_.push_back(point.xy());
    // Fewer than three points enclose no area. The assignment also discards them.
    if (corners_.size() < 3) {
        const AcGePoint2d low = box.minPoint();
        const AcGePoint2d high = box.maxPoint();
        corners_ = {low, {high.x, low.y}, high, {low.x, high.y}};
    }
}

std::vector<double> ViewportOutline::crossingsAt(double x) const {
    std::vector<double> heights;
    // Starting at the last corner includes the edge that closes the outline.
    AcGePoint2d from = corners_.back();
    for (const AcGePoint2d& to : corners_) {
        // A corner exactly at x counts as left of the line, so a corner passed through is not
        // counted twice and the number of heights is even. Upright edges never count, which also
        // keeps the division from being by zero. A square from 0 to 4 gives 0 and 4 at x = 0, and
        // nothing at x = 4.
        if ((from.x <= x) != (to.x <= x))
            heights.push_back(interpolate(from, to, (x - from.x) / (to.x - from.x)).y);
        from = to;
    }
    std::ranges::sort(heights);
    return heights;
}

bool ViewportOutline::contains(const AcGePoint2d& point) const {
    return polygonContains(corners_, point);
}

} // namespace sheetwright
