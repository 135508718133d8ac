// An unbounded plane in space.
#pragma once

#include "runtime/cad/geometry/AcGeMatrix3d.h"

#include <optional>
#include <span>

namespace sheetwright {

class AcGePlane {
public:
    AcGePlane() = default;
    AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal)
        : origin_(origin), normal_(normal.normal()) {}

    /// A plane that holds all the points, if there is one. Of the many that hold points in a row, it is the
    /// one that faces up the most.
    static std::optional<AcGePlane> through(std::span<const AcGePoint3d> points);

    const AcGePoint3d& pointOnPlane() const { return origin_; }
    const AcGeVector3d& normal() const { return normal_; }

    double signedDistanceTo(const AcGePoint3d& point) const { return (point - origin_).dotProduct(normal_); }
    AcGePoint3d closestPointTo(const AcGePoint3d& point) const {
        return point - normal_ * signedDistanceTo(point);
    }
    /// The matrix that takes every point to its closest one on the plane.
    AcGeMatrix3d projection() const;

private:
    AcGePoint3d origin_;
    AcGeVector3d normal_ = AcGeVector3d::kZAxis;
};

} // namespace sheetwright
