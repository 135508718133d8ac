/*
 * Cuts lines and polygons to a box in two different ways. A line keeps its direction and has its
 * parameter range narrowed by one linear condition for each side, until the box's share or nothing
 * is left. A polygon has each edge replaced by the path of the closest point in the box, and the
 * paths are strung together into a new outline.
 */
#include "runtime/cad/geometry/BoxClipping.h"

#include <algorithm>

namespace sheetwright {

void keepNotNegative(std::optional<AcGeInterval>& range, double value, double slope) {
    if (!range)
        return;
    // A rising value sets a lower bound and a falling one an upper bound, both where it crosses
    // zero: value -2 with slope 4 needs t >= 0.5. A zero slope never reaches the division.
    const double lower = slope > 0 ? std::max(range->lowerBound(), -value / slope) : range->lowerBound();
    const double upper = slope < 0 ? std::min(range->upperBound(), -value / slope) : range->upperBound();
    // With slope 0 the condition holds for the whole range or for none of it. Equal bounds still
    // count, so a line that just touches a corner keeps one point.
    const bool someLeft = slope == 0 ? value >= 0 : lower <= upper;
    range = someLeft ? std::optional(AcGeInterval(lower, upper)) : std::nullopt;
}

std::optional<AcGeInterval> clipLineToBox(const AcGePoint2d& from, const AcGeVector2d& direction,
                                          const AcGeInterval& range, const AcDbExtents2d& box) {
    std::optional inside = range;
    keepNotNegative(inside, from.x - box.minPoint().x, direction.x);
    keepNotNegative(inside, box.maxPoint().x - from.x, -direction.x);
    keepNotNegative(inside, from.y - box.minPoint().y, direction.y);
    keepNotNegative(inside, box.maxPoint().y - from.y, -direction.y);
    return inside;
}

AcGePoint2d closestPointInBox(const AcGePoint2d& point, const AcDbExtents2d& box) {
    // Unlike std::clamp, this order of min and max stays defined when the box's minimum lies above
    // its maximum.
    return {std::min(std::max(point.x, box.minPoint().x), box.maxPoint().x),
            std::min(std::max(point.y, box.minPoint().y), box.maxPoint().y)};
}

std::vector<AcGePoint2d> pressIntoBox(const AcGePoint2d& from, const AcGePoint2d& to,
                                      const AcDbExtents2d& box) {
    // The closest point turns only where the segment crosses one of the four lines that bound the box.
    const AcGeVector2d step = to - from;
    std::vector<double> crossings;
    // A segment parallel to a side divides by zero; the infinity or NaN that results fails the
    // range test below and is dropped.
    for (const AcGePoint2d& corner : {box.minPoint(), box.maxPoint()})
        for (const double t : {(corner.x - from.x) / step.x, (corner.y - from.y) / step.y})
            if (t > 0 && t < 1)
                crossings.push_back(t);
    // The crossings were collected corner by corner, but the way has to follow the segment.
    std::ranges::sort(crossings);

    // In a box from (0, 0) to (10, 10), the segment from (-5, 5) to (5, 15) crosses two bounding
    // lines at t = 0.5. The way goes through the corner (0, 10) and ends at (5, 10).
    std::vector<AcGePoint2d> way;
    for (const double t : crossings)
        way.push_back(closestPointInBox(from + step * t, box));
    way.push_back(closestPointInBox(to, box));
    return way;
}

std::vector<AcGePoint2d> clipPolygonToBox(std::span<const AcGePoint2d> polygon, const AcDbExtents2d& box) {
    std::vector<AcGePoint2d> clipped;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // The first edge is the closing one, from the last point. Each way leaves out its start
        // because the edge before it has already added that point.
        const AcGePoint2d& previous = i == 0 ? polygon.back() : polygon[i - 1];
        for (const AcGePoint2d& corner : pressIntoBox(previous, polygon[i], box))
            if (clipped.empty() || corner != clipped.back())
                clipped.push_back(corner);
    }
    return clipped;
}

} // namespace sheetwright
