// Gradient fills, and their cutting into triangles whose corners carry the colour.
#pragma once

#include "runtime/cad/entities/hatch/Region.h"

#include <array>
#include <cstdint>

namespace sheetwright::hatch {

using Rgb = std::array<std::uint8_t, 3>;

struct Gradient {
    /// Where the second colour lies: at the far side, along the middle, at the centre, at the middle of the
    /// lower side, or at the far side with a slow start.
    enum class Shape { Linear, Cylinder, Spherical, Hemispherical, Curved };

    Shape shape = Shape::Linear;
    double angle = 0;
    double shift = 0; ///< 0 is centred; 1 moves the highlight to the upper left
    Rgb first{};
    Rgb second{};
};

struct ShadedPoint {
    AcGePoint2d position;
    Rgb color;
};

/// Three points for each triangle.
std::vector<ShadedPoint> shadeRegion(const Gradient& gradient, const Region& region);

} // namespace sheetwright::hatch
