// A position in space.
#pragma once

#include "runtime/cad/geometry/AcGePoint2d.h"
#include "runtime/cad/geometry/AcGeVector3d.h"

namespace sheetwright {

// Pairs with the vector type as the point in the plane does: differences are vectors, and vectors
// move points. It converts to and from the plane by dropping or supplying the elevation, and
// isEqualTo takes its tolerance from reach.
struct AcGePoint3d {
    double x = 0;
    double y = 0;
    double z = 0;

    static const AcGePoint3d kOrigin;

    constexpr AcGePoint3d() = default;
    constexpr AcGePoint3d(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}
    // Explicit, so that a point in the plane does not become one in space at elevation 0
    // unnoticed.
    constexpr explicit AcGePoint3d(const AcGePoint2d& p, double elevation = 0)
        : x(p.x), y(p.y), z(elevation) {}

    constexpr bool operator==(const AcGePoint3d&) const = default;
    constexpr AcGePoint3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr AcGePoint3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr AcGeVector3d operator-(const AcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    constexpr AcGePoint3d& operator+=(const AcGeVector3d& v) { return *this = *this + v; }
    constexpr AcGePoint3d& operator-=(const AcGeVector3d& v) { return *this = *this - v; }

    // Drops z, so points above one another give the same result.
    constexpr AcGePoint2d xy() const { return {x, y}; }
    constexpr AcGeVector3d asVector() const { return {x, y, z}; }
    double distanceTo(const AcGePoint3d& p) const { return (p - *this).length(); }
    bool isFinite() const { return asVector().isFinite(); }
    AcGePoint3d& transformBy(const AcGeMatrix3d& matrix);

    /// How far another point may lie from this one and still be equal to it.
    double reach(const AcGeTol& tol = AcGeContext::gTol) const {
        // The sum of the absolute coordinates serves as the size, which needs no root and is at
        // least the distance from the origin.
        return tol.equalPointAt(std::abs(x) + std::abs(y) + std::abs(z));
    }
    bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const {
        // The limit comes from this point alone, so swapping the two can change a borderline
        // result. A NaN coordinate in either makes them unequal.
        const double limit = reach(tol);
        return (p - *this).lengthSqrd() <= limit * limit;
    }
};

inline constexpr AcGePoint3d AcGePoint3d::kOrigin{0, 0, 0};

/// The point that lies the given fraction of the way from `from` to `to`.
constexpr AcGePoint3d interpolate(const AcGePoint3d& from, const AcGePoint3d& to, double fraction) {
    return from + (to - from) * fraction;
}
// Goes through the difference of the points, so coordinates near the limits of a double can
// overflow.
constexpr AcGePoint3d midpoint(const AcGePoint3d& a, const AcGePoint3d& b) {
    return interpolate(a, b, 0.5);
}

} // namespace sheetwright
