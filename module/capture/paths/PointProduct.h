// The product of a transform with points, taken apart once for the many points that go through it: the points
// of a path, the origins of the letters of a text. Each gives what `AcGeMatrix3d` gives, to the bit: it sums
// the same terms in the same order.
#pragma once

#include "runtime/cad/geometry/AcGeMatrix3d.h"

namespace sheetwright {

/// Two rows of a transform, column by column, so that the two coordinates that they give a point are summed
/// as one. The first two alone place a point on a page seen without perspective, which is where nearly every
/// point of a drawing lies.
class TwoRows {
public:
    /// Two coordinates, which the processor takes as one.
    using Pair = double __attribute__((vector_size(2 * sizeof(double))));

    TwoRows(const AcGeMatrix3d& m, int first)
        : columns_{{m(first, 0), m(first + 1, 0)},
                   {m(first, 1), m(first + 1, 1)},
                   {m(first, 2), m(first + 1, 2)},
                   {m(first, 3), m(first + 1, 3)}} {}

    Pair operator()(const AcGePoint3d& p) const {
        return columns_[3] + (columns_[0] * p.x + columns_[1] * p.y + columns_[2] * p.z);
    }

private:
    Pair columns_[4];
};

/// The whole product, with the division by the last coordinate.
class PointProduct {
public:
    explicit PointProduct(const AcGeMatrix3d& m) : xy_(m, 0), zw_(m, 2) {}

    AcGePoint3d operator()(const AcGePoint3d& p) const {
        const TwoRows::Pair xy = xy_(p);
        const TwoRows::Pair zw = zw_(p);
        return AcGeMatrix3d::projected({xy[0], xy[1], zw[0]}, zw[1]);
    }

private:
    TwoRows xy_;
    TwoRows zw_;
};

/// Where a point lies on a page seen without perspective, for a few points, straight from the transform.
inline AcGePoint2d flatImageOf(const AcGeMatrix3d& m, const AcGePoint3d& p) {
    const auto row = [&](int r) { return m(r, 3) + (m(r, 0) * p.x + m(r, 1) * p.y + m(r, 2) * p.z); };
    return {row(0), row(1)};
}

} // namespace sheetwright
