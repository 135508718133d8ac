// A position in the plane.
#pragma once

#include "runtime/cad/geometry/AcGeVector2d.h"

namespace sheetwright {

// Keeps positions apart from vectors: subtracting two points gives a vector, and a vector moves a
// point, but two points cannot be added. Equality comes in two kinds, exact with == and within a
// tolerance with isEqualTo.
struct AcGePoint2d {
    double x = 0;
    double y = 0;

    // Defined after the class, because a constexpr object of this type needs the complete type.
    static const AcGePoint2d kOrigin;

    constexpr AcGePoint2d() = default;
    constexpr AcGePoint2d(double xValue, double yValue) : x(xValue), y(yValue) {}

    constexpr bool operator==(const AcGePoint2d&) const = default;
    constexpr AcGePoint2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    constexpr AcGePoint2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    constexpr AcGeVector2d operator-(const AcGePoint2d& p) const { return {x - p.x, y - p.y}; }
    constexpr AcGePoint2d& operator+=(const AcGeVector2d& v) { return *this = *this + v; }
    constexpr AcGePoint2d& operator-=(const AcGeVector2d& v) { return *this = *this - v; }

    constexpr AcGeVector2d asVector() const { return {x, y}; }
    double distanceTo(const AcGePoint2d& p) const { return (p - *this).length(); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }

    bool isEqualTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const {
        // The reach widens with the coordinates of this point: at (1e6, 1e6) it is about 7.2e-9,
        // against 1e-10 at the origin. Squares are compared to save a root.
        const double reach = tol.equalPointAt(std::abs(x) + std::abs(y));
        return (p - *this).lengthSqrd() <= reach * reach;
    }
};

inline constexpr AcGePoint2d AcGePoint2d::kOrigin{0, 0};

/// The point that lies the given fraction of the way from `from` to `to`.
constexpr AcGePoint2d interpolate(const AcGePoint2d& from, const AcGePoint2d& to, double fraction) {
    // Fractions outside 0 to 1 carry on along the line.
    return from + (to - from) * fraction;
}
constexpr AcGePoint2d midpoint(const AcGePoint2d& a, const AcGePoint2d& b) {
    return interpolate(a, b, 0.5);
}

} // namespace sheetwright
