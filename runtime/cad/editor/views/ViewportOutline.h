// The shape that a viewport has on its sheet.
#pragma once

#include "runtime/cad/geometry/AcGePoint2d.h"

#include <vector>

namespace sheetwright {

class AcDbViewport;

class ViewportOutline {
public:
    /// Its clip entity when that is a curve, and else its rectangle.
    explicit ViewportOutline(const AcDbViewport& viewport);

    /// The last is joined to the first. Curves are followed to a hundred-thousandth of the viewport's size.
    const std::vector<AcGePoint2d>& corners() const { return corners_; }

    /// The heights at which an upright line crosses the outline, from the bottom up.
    std::vector<double> crossingsAt(double x) const;

    bool contains(const AcGePoint2d& point) const;

private:
    std::vector<AcGePoint2d> corners_;
};

} // namespace sheetwright
