// A window through which part of a drawing is seen: a viewport's outline, a view's clipping planes, or the
// clip of a block reference. Text that the plot cuts away with one of these must not be found.
#pragma once

#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "runtime/cad/geometry/PointInPolygon.h"

#include <optional>
#include <vector>

namespace sheetwright {

struct TextWindow {
    bool shows(const AcGePoint3d& worldPoint) const {
        const AcGePoint3d point = fromWorld * worldPoint;
        return point.z <= front.value_or(point.z) && point.z >= back.value_or(point.z) &&
               (outline.empty() || polygonContains(outline, point.xy()));
    }

    AcGeMatrix3d fromWorld;
    std::vector<AcGePoint2d> outline; ///< none: open on all sides
    std::optional<double> front;
    std::optional<double> back;
};

} // namespace sheetwright
