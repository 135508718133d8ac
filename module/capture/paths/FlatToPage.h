// Where a point lies on a page seen without perspective, which is where nearly every point of a drawing lies.
#pragma once

#include "runtime/cad/geometry/AcGeMatrix3d.h"

namespace sheetwright {

/// Where a point lies on a page seen without perspective: the first two rows of the transform, summed as the
/// full product sums them, so that every bit is the same. A copy of the rows serves many points, which the
/// compiler then need not read again after each one is written.
class FlatToPage {
public:
    explicit FlatToPage(const AcGeMatrix3d& m)
        : x_{m(0, 0), m(0, 1), m(0, 2), m(0, 3)}, y_{m(1, 0), m(1, 1), m(1, 2), m(1, 3)} {}

    AcGePoint2d operator()(const AcGePoint3d& p) const { return imageOf(x_, y_, p); }
    /// The same, for a few points, straight from the transform.
    static AcGePoint2d imageOf(const AcGeMatrix3d& m, const AcGePoint3d& p) {
        return imageOf(m.entry[0], m.entry[1], p);
    }

private:
    static AcGePoint2d imageOf(const double (&x)[4], const double (&y)[4], const AcGePoint3d& p) {
        return {x[3] + (x[0] * p.x + x[1] * p.y + x[2] * p.z), y[3] + (y[0] * p.x + y[1] * p.y + y[2] * p.z)};
    }

    double x_[4];
    double y_[4];
};

} // namespace sheetwright
