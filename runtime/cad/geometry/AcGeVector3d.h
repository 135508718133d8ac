// A direction and length in space.
#pragma once

#include "runtime/cad/geometry/AcGeVector2d.h"

namespace sheetwright {

class AcGeMatrix3d;

// A plain value with no hidden state. The compound operators work out the whole result before they
// assign it, so `v -= v` is well defined although the operand is the vector being changed.
struct AcGeVector3d {
    double x = 0;
    double y = 0;
    double z = 0;

    // Only declared here, because the type is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const AcGeVector3d kIdentity; // the zero vector
    static const AcGeVector3d kXAxis;
    static const AcGeVector3d kYAxis;
    static const AcGeVector3d kZAxis;

    constexpr AcGeVector3d() = default;
    constexpr AcGeVector3d(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}
    // Leaves z at 0. It is explicit so that a plane vector does not turn into a space vector
    // unnoticed.
    constexpr explicit AcGeVector3d(const AcGeVector2d& v) : x(v.x), y(v.y) {}

    // Compares exactly, component by component; isEqualTo is the one that allows for rounding.
    constexpr bool operator==(const AcGeVector3d&) const = default;
    constexpr AcGeVector3d operator-() const { return {-x, -y, -z}; }
    constexpr AcGeVector3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr AcGeVector3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr AcGeVector3d operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr AcGeVector3d operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr AcGeVector3d& operator+=(const AcGeVector3d& v) { return *this = *this + v; }
    constexpr AcGeVector3d& operator-=(const AcGeVector3d& v) { return *this = *this - v; }
    constexpr AcGeVector3d& operator*=(double factor) { return *this = *this * factor; }
    friend constexpr AcGeVector3d operator*(double factor, const AcGeVector3d& v) { return v * factor; }

    constexpr AcGeVector2d xy() const { return {x, y}; }
    constexpr double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr AcGeVector3d crossProduct(const AcGeVector3d& v) const {
        // Right-handed: x cross y gives z, and swapping the operands negates the result.
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    constexpr double lengthSqrd() const { return dotProduct(*this); }
    double length() const { return std::sqrt(lengthSqrd()); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    /// This direction at length 1; the zero vector stays as it is.
    AcGeVector3d normal() const {
        const double size = length();
        // The test keeps a zero length out of the division, which would otherwise fill the
        // components with NaN.
        return size > 0 ? *this / size : *this;
    }
    AcGeVector3d& normalize() { return *this = normal(); }
    /// The unit x axis of the plane that has this normal, by DXF's arbitrary-axis rule.
    AcGeVector3d perpVector() const;

    AcGeVector3d rotatedBy(double angle, const AcGeVector3d& axis) const;
    AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis) { return *this = rotatedBy(angle, axis); }
    AcGeVector3d& transformBy(const AcGeMatrix3d& matrix);

    /// In [0, pi].
    double angleTo(const AcGeVector3d& v) const;
    /// In [0, 2 pi), counter-clockwise about `reference`.
    double angleTo(const AcGeVector3d& v, const AcGeVector3d& reference) const;

    constexpr bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const {
        // Comparing squares avoids the root, which also lets this be constexpr. The bound is
        // inclusive, so the zero vector passes even with a tolerance of 0.
        return lengthSqrd() <= tol.equalVector() * tol.equalVector();
    }
    constexpr bool isEqualTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const {
        return (*this - v).isZeroLength(tol);
    }
    /// Pointing the same or the opposite way. The zero vector is neither parallel nor perpendicular to
    /// anything.
    constexpr bool isParallelTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const {
        // The squared cross product is both squared lengths times the squared sine, so this tests
        // the sine of the angle against the tolerance, whatever the lengths. With tolerance 0.001,
        // (1000, 0, 0) and (1000, 0.5, 0) have a sine of about 0.0005 and count as parallel. The
        // strict comparison makes a zero vector fail, as 0 < 0.
        return crossProduct(v).lengthSqrd() <
               tol.equalVector() * tol.equalVector() * lengthSqrd() * v.lengthSqrd();
    }
    constexpr bool isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const {
        const double dot = dotProduct(v);
        // The same test with the cosine: the dot product is squared so that its sign does not
        // matter.
        return dot * dot < tol.equalVector() * tol.equalVector() * lengthSqrd() * v.lengthSqrd();
    }
};

inline constexpr AcGeVector3d AcGeVector3d::kIdentity{0, 0, 0};
inline constexpr AcGeVector3d AcGeVector3d::kXAxis{1, 0, 0};
inline constexpr AcGeVector3d AcGeVector3d::kYAxis{0, 1, 0};
inline constexpr AcGeVector3d AcGeVector3d::kZAxis{0, 0, 1};

} // namespace sheetwright
