/*
 * Supplies the vector operations that need trigonometry, a matrix or a choice of axis. The signed
 * angle takes the unsigned one and then decides on which side of the reference it lies.
 */
#include "runtime/cad/geometry/AcGeVector3d.h"

#include "runtime/cad/geometry/AcGeMatrix3d.h"

namespace sheetwright {

AcGeVector3d AcGeVector3d::perpVector() const {
    // Y cross normal would give the same answer for a normal on the z axis. The zero vector ends
    // here too and gets the x axis.
    if (x == 0 && y == 0)
        return z < 0 ? AcGeVector3d{-1, 0, 0} : kXAxis;
    constexpr double kNearZAxis = 1.0 / 64;
    const AcGeVector3d unit = normal();
    const bool nearZAxis = std::abs(unit.x) < kNearZAxis && std::abs(unit.y) < kNearZAxis;
    return (nearZAxis ? kYAxis : kZAxis).crossProduct(unit).normal();
}

AcGeVector3d AcGeVector3d::rotatedBy(double angle, const AcGeVector3d& axis) const {
    const AcGeVector3d unit = axis.normal();
    // Only the part across the axis turns; the part along it is added back unchanged.
    const AcGeVector3d along = unit * dotProduct(unit);
    return along + (*this - along) * std::cos(angle) + unit.crossProduct(*this) * std::sin(angle);
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& matrix) {
    return *this = matrix * *this;
}

double AcGeVector3d::angleTo(const AcGeVector3d& v) const {
    // Neither vector has to be of unit length, and small angles keep the precision that an arc
    // cosine would lose.
    return std::atan2(crossProduct(v).length(), dotProduct(v));
}

double AcGeVector3d::angleTo(const AcGeVector3d& v, const AcGeVector3d& reference) const {
    const double angle = angleTo(v);
    // A negative product means the short turn runs clockwise about the reference, so a quarter
    // turn becomes three quarters.
    return crossProduct(v).dotProduct(reference) < 0 ? normalizedAngle(-angle) : angle;
}

} // namespace sheetwright
