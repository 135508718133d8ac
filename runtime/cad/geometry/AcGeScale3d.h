// One scale factor for each axis, as a block reference has them.
#pragma once

namespace sheetwright {

struct AcGeScale3d {
    double sx = 1;
    double sy = 1;
    double sz = 1;

    constexpr AcGeScale3d() = default;
    constexpr explicit AcGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
    constexpr AcGeScale3d(double xFactor, double yFactor, double zFactor)
        : sx(xFactor), sy(yFactor), sz(zFactor) {}

    constexpr bool operator==(const AcGeScale3d&) const = default;
};

} // namespace sheetwright
