// Whether a point lies inside a closed polygon, by the even-odd rule.
#pragma once

#include "runtime/cad/geometry/AcGePoint2d.h"

#include <span>

namespace sheetwright {

inline bool polygonContains(std::span<const AcGePoint2d> corners, const AcGePoint2d& point) {
    bool isInside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const AcGePoint2d& from = corners[i == 0 ? corners.size() - 1 : i - 1];
        const AcGePoint2d& to = corners[i];
        if ((from.x <= point.x) != (to.x <= point.x))
            isInside ^= interpolate(from, to, (point.x - from.x) / (to.x - from.x)).y > point.y;
    }
    return isInside;
}

} // namespace sheetwright
