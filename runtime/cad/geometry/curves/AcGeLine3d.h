// An unbounded straight line in space, and where it meets other lines and arcs.
#pragma once

#include "runtime/cad/geometry/AcGePoint3d.h"

#include <optional>
#include <vector>

namespace sheetwright {

struct ConicArc;

class AcGeLine3d {
public:
    AcGeLine3d(const AcGePoint3d& point, const AcGeVector3d& direction)
        : point_(point), direction_(direction.normal()) {}
    AcGeLine3d(const AcGePoint3d& from, const AcGePoint3d& to) : AcGeLine3d(from, to - from) {}

    const AcGePoint3d& pointOnLine() const { return point_; }
    const AcGeVector3d& direction() const { return direction_; }

    AcGePoint3d closestPointTo(const AcGePoint3d& point) const {
        return point_ + direction_ * (point - point_).dotProduct(direction_);
    }
    bool isOn(const AcGePoint3d& point) const;
    /// The point of this line that comes closest to the other; none when they are parallel.
    std::optional<AcGePoint3d> closestPointTo(const AcGeLine3d& other) const;
    /// None when the lines are parallel or pass each other.
    std::optional<AcGePoint3d> intersectWith(const AcGeLine3d& other) const;
    /// Where the line meets a circular or elliptical arc, ordered along the line.
    std::vector<AcGePoint3d> intersectWith(const ConicArc& arc) const;

private:
    AcGePoint3d point_;
    AcGeVector3d direction_;
};

} // namespace sheetwright
