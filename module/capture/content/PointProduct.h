// The product of a transform with points, taken apart once for the many points that go through it, such as
// the origins of the letters of a text.
#pragma once

#include "runtime/cad/geometry/AcGeMatrix3d.h"

#include <array>
#include <cstddef>

namespace sheetwright {

/// Gives what `AcGeMatrix3d` gives for a point, to the bit: it sums the same terms in the same order, but two
/// rows at a time.
class PointProduct {
public:
    explicit PointProduct(const AcGeMatrix3d& m) {
        for (std::size_t column = 0; column < columns_.size(); ++column) {
            const int at = static_cast<int>(column);
            columns_[column] = {Pair{m(0, at), m(1, at)}, Pair{m(2, at), m(3, at)}};
        }
    }

    AcGePoint3d operator()(const AcGePoint3d& p) const {
        Pair image[2];
        for (std::size_t rows = 0; rows < 2; ++rows) {
            Pair sum = columns_[0][rows] * p.x + columns_[1][rows] * p.y;
            sum += columns_[2][rows] * p.z;
            image[rows] = columns_[3][rows] + sum;
        }
        return AcGeMatrix3d::projected({image[0][0], image[0][1], image[1][0]}, image[1][1]);
    }

private:
    using Pair = double __attribute__((vector_size(2 * sizeof(double))));
    std::array<std::array<Pair, 2>, 4> columns_;
};

} // namespace sheetwright
