// A direction and length in the plane.
#pragma once

#include "runtime/cad/geometry/AcGeTol.h"
#include "runtime/cad/geometry/Angles.h"

#include <cmath>

namespace sheetwright {

// Supplies the arithmetic of directions that points and matrices in the plane build on. Angles are
// in radians and run counterclockwise from the x axis. The operators return new vectors and the
// compound ones assign that result back. Lengths come from the dot product of the vector with
// itself, so tests that can do with the square avoid the root.
struct AcGeVector2d {
    double x = 0;
    double y = 0;

    static const AcGeVector2d kIdentity; // the zero vector
    static const AcGeVector2d kXAxis;
    static const AcGeVector2d kYAxis;

    constexpr AcGeVector2d() = default;
    constexpr AcGeVector2d(double xValue, double yValue) : x(xValue), y(yValue) {}
    // Has length 1 up to rounding, so it can serve as an axis without normal().
    static AcGeVector2d atAngle(double angle) { return {std::cos(angle), std::sin(angle)}; }

    constexpr bool operator==(const AcGeVector2d&) const = default;
    constexpr AcGeVector2d operator-() const { return {-x, -y}; }
    constexpr AcGeVector2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    constexpr AcGeVector2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    constexpr AcGeVector2d operator*(double factor) const { return {x * factor, y * factor}; }
    // The divisor is not checked; zero gives infinite or NaN coordinates.
    constexpr AcGeVector2d operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr AcGeVector2d& operator+=(const AcGeVector2d& v) { return *this = *this + v; }
    constexpr AcGeVector2d& operator-=(const AcGeVector2d& v) { return *this = *this - v; }
    constexpr AcGeVector2d& operator*=(double factor) { return *this = *this * factor; }
    friend constexpr AcGeVector2d operator*(double factor, const AcGeVector2d& v) { return v * factor; }

    constexpr double dotProduct(const AcGeVector2d& v) const { return x * v.x + y * v.y; }
    /// Positive when `v` points to the left of this vector.
    constexpr double crossProduct(const AcGeVector2d& v) const { return x * v.y - y * v.x; }
    constexpr double lengthSqrd() const { return dotProduct(*this); }
    double length() const { return std::sqrt(lengthSqrd()); }
    /// From the x axis, in [0, 2 pi).
    double angle() const { return normalizedAngle(std::atan2(y, x)); }

    /// This direction at length 1; the zero vector stays as it is.
    AcGeVector2d normal() const {
        // Compares with exact zero, not with a tolerance: a vector 1e-11 long is still brought to
        // length 1, though isZeroLength counts it as zero by default.
        const double size = length();
        return size > 0 ? *this / size : *this;
    }
    /// Turned left by a right angle, at the same length.
    constexpr AcGeVector2d perpVector() const { return {-y, x}; }
    AcGeVector2d rotatedBy(double angle) const {
        // Mixes the vector with its left perpendicular, so positive angles turn left: (1, 0)
        // turned by a quarter gives (0, 1) up to rounding.
        return *this * std::cos(angle) + perpVector() * std::sin(angle);
    }

    constexpr bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const {
        // Both sides are squared, which keeps this usable in constant expressions, where std::sqrt
        // may not be.
        return lengthSqrd() <= tol.equalVector() * tol.equalVector();
    }
    constexpr bool isEqualTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const {
        // The tolerance applies to the difference as an absolute length, so long vectors get no
        // extra allowance.
        return (*this - v).isZeroLength(tol);
    }
};

// Being inline, these can be defined in a header that several sources include.
inline constexpr AcGeVector2d AcGeVector2d::kIdentity{0, 0};
inline constexpr AcGeVector2d AcGeVector2d::kXAxis{1, 0};
inline constexpr AcGeVector2d AcGeVector2d::kYAxis{0, 1};

} // namespace sheetwright
