#include "runtime/cad/geometry/curves/AcGeLine3d.h"

#include "runtime/cad/geometry/curves/ConicArc.h"

#include <algorithm>

namespace sheetwright {
namespace {

// The parameters at which the arc crosses the plane through `point` with the given normal.
std::vector<double> planeCrossings(const ConicArc& arc, const AcGePoint3d& point,
                                   const AcGeVector3d& normal) {
    const AcGeVector2d swing{arc.u.dotProduct(normal), arc.v.dotProduct(normal)};
    const double distance = (point - arc.center).dotProduct(normal);
    if (swing.length() == 0 || std::abs(distance) > swing.length() + point.reach())
        return {};
    const double spread = std::acos(std::clamp(distance / swing.length(), -1.0, 1.0));
    return {swing.angle() - spread, swing.angle() + spread};
}

} // namespace

bool AcGeLine3d::isOn(const AcGePoint3d& point) const {
    // The direction's own rounding counts for more the farther away the point is.
    const double slack = AcGeContext::gTol.equalVector() * point.distanceTo(point_);
    return point.distanceTo(closestPointTo(point)) <= point.reach() + slack;
}

std::optional<AcGePoint3d> AcGeLine3d::closestPointTo(const AcGeLine3d& other) const {
    const AcGeVector3d across = direction_.crossProduct(other.direction_);
    if (across.isZeroLength())
        return std::nullopt;
    const double along = (other.point_ - point_).crossProduct(other.direction_).dotProduct(across);
    return point_ + direction_ * (along / across.lengthSqrd());
}

std::optional<AcGePoint3d> AcGeLine3d::intersectWith(const AcGeLine3d& other) const {
    const std::optional<AcGePoint3d> closest = closestPointTo(other);
    return closest && other.isOn(*closest) ? closest : std::nullopt;
}

std::vector<AcGePoint3d> AcGeLine3d::intersectWith(const ConicArc& arc) const {
    // Whatever the line meets lies in every plane through it. Take one that cuts the arc's plane squarely.
    const AcGeVector3d normal = arc.u.normal().crossProduct(arc.v.normal());
    const AcGeVector3d across =
        direction_.isParallelTo(normal) ? normal.perpVector() : direction_.crossProduct(normal).normal();
    std::vector<AcGePoint3d> points;
    for (const double crossing : planeCrossings(arc, point_, across)) {
        const AcGePoint3d point = arc.pointAt(crossing);
        if (arc.paramOnArc(crossing) && isOn(point) && (points.empty() || !point.isEqualTo(points.back())))
            points.push_back(point);
    }
    if (points.size() == 2 && (points[1] - points[0]).dotProduct(direction_) < 0)
        std::swap(points[0], points[1]);
    return points;
}

} // namespace sheetwright
