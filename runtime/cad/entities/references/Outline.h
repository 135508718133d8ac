// The boundaries to which images and underlays are clipped.
#pragma once

#include "runtime/cad/geometry/AcGePoint2d.h"

#include <vector>

namespace sheetwright {

/// The polygon, ending with its first point. Two points are opposite corners of a rectangle.
inline std::vector<AcGePoint2d> closedOutline(std::vector<AcGePoint2d> points) {
    if (points.size() == 2)
        return {points[0], {points[1].x, points[0].y}, points[1], {points[0].x, points[1].y}, points[0]};
    if (!points.empty() && points.back() != points.front())
        points.push_back(points.front());
    return points;
}

} // namespace sheetwright
