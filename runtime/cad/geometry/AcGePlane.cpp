/*
 * Fits a plane to a set of points and builds the matrix that flattens space onto a plane. The fit
 * takes the first point as origin, finds the farthest point from it, then the point farthest off
 * that line, and finally checks the points against the result.
 */
#include "runtime/cad/geometry/AcGePlane.h"

#include <algorithm>

namespace sheetwright {
namespace {

// The longest of the vectors that `measure` gives for the points.
template <class Measure>
AcGeVector3d longest(std::span<const AcGePoint3d> points, Measure measure) {
    // Stays zero when no candidate has length; on a tie the earlier one wins.
    AcGeVector3d best;
    for (const AcGePoint3d& point : points)
        if (const AcGeVector3d candidate = measure(point); candidate.lengthSqrd() > best.lengthSqrd())
            best = candidate;
    return best;
}

AcGeVector3d upmostNormalTo(const AcGeVector3d& direction) {
    // What is left of the z axis across the direction, which must have length 1. A vertical
    // direction leaves nothing, so another perpendicular is taken.
    const AcGeVector3d normal = AcGeVector3d::kZAxis - direction * direction.z;
    return normal.isZeroLength() ? direction.perpVector() : normal;
}

} // namespace

std::optional<AcGePlane> AcGePlane::through(std::span<const AcGePoint3d> points) {
    if (points.empty())
        return std::nullopt;
    const AcGePoint3d& origin = points.front();
    // Also settles a single point and coinciding points, so finite points that get past here have
    // a span that is not zero.
    if (std::ranges::all_of(points, [&](const AcGePoint3d& point) { return point.z == origin.z; }))
        return AcGePlane{origin, AcGeVector3d::kZAxis};

    const AcGeVector3d span = longest(points, [&](const AcGePoint3d& point) { return point - origin; });
    const AcGeVector3d direction = span.normal();
    // The allowance grows with the size of the set: a span of 1000 adds 1e-7 at the default
    // tolerance.
    const double reach = origin.reach() + AcGeContext::gTol.equalVector() * span.length();
    AcGeVector3d normal =
        longest(points, [&](const AcGePoint3d& point) { return direction.crossProduct(point - origin); });
    // As direction has length 1, this length is the greatest distance from the line; within reach,
    // the points count as being in a row.
    if (normal.length() <= reach)
        normal = upmostNormalTo(direction);

    const AcGePlane plane{origin, normal.z < 0 ? -normal : normal};
    const auto isOnPlane = [&](const AcGePoint3d& point) {
        return std::abs(plane.signedDistanceTo(point)) <= reach;
    };
    return std::ranges::all_of(points, isOnPlane) ? std::optional{plane} : std::nullopt;
}

AcGeMatrix3d AcGePlane::projection() const {
    const auto flattened = [&](const AcGeVector3d& v) { return v - normal_ * v.dotProduct(normal_); };
    return AcGeMatrix3d::coordSystem(closestPointTo(AcGePoint3d::kOrigin), flattened(AcGeVector3d::kXAxis),
                                     flattened(AcGeVector3d::kYAxis), flattened(AcGeVector3d::kZAxis));
}

} // namespace sheetwright
