#include "module/capture/paths/CurveApproximation.h"

#include "runtime/cad/geometry/curves/AcGeCubicSplineCurve3d.h"
#include "runtime/cad/geometry/curves/AcGeNurbCurve3d.h"
#include "runtime/cad/geometry/curves/ConicArc.h"
#include "runtime/system/Diagnostics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace sheetwright {
namespace {

// A remainder too short to tell from a point is shared out among the other segments.
std::size_t segmentCount(const ConicArc& arc) {
    const double slack = std::max(AcGeContext::gTol.equalPoint() / arc.u.length(), AcGeInterval::kTolerance);
    const double count = std::ceil((arc.sweep() - slack) / (kPi / 3));
    return count > 0 ? static_cast<std::size_t>(std::min(count, 6.0)) : 0;
}

/// How far a segment turns, and how long its handles are on the unit circle.
struct SegmentTurn {
    double step = 0;
    double handle = 0;
    AcGeVector2d turn{1, 0};

    explicit SegmentTurn(double angle)
        : step(angle), handle(4.0 / 3 * std::tan(angle / 4)), turn(AcGeVector2d::atAngle(angle)) {}
};

/// Every full circle has segments of the same turn, which is worked out once for a run of them.
const SegmentTurn& segmentTurn(double step) {
    thread_local SegmentTurn last(0);
    // Compared bit for bit, so that the turn is the very one that the step gives.
    if (std::bit_cast<std::uint64_t>(step) != std::bit_cast<std::uint64_t>(last.step))
        last = SegmentTurn(step);
    return last;
}

} // namespace

ArcSegments ArcToBezier(const ConicArc& arc) {
    ArcSegments result;
    result.count = segmentCount(arc);
    if (result.count == 0)
        return result;

    const SegmentTurn& segment = segmentTurn(arc.sweep() / static_cast<double>(result.count));
    const double handle = segment.handle;
    const AcGeVector2d turn = segment.turn;
    const auto inSpace = [&](const AcGeVector2d& onUnitCircle) {
        return arc.u * onUnitCircle.x + arc.v * onUnitCircle.y;
    };

    AcGeVector2d direction = AcGeVector2d::atAngle(arc.start);
    AcGePoint3d point = arc.center + inSpace(direction);
    AcGeVector3d lead = inSpace(direction.perpVector()) * handle;
    for (std::size_t i = 0; i < result.count; ++i) {
        direction = direction * turn.x + direction.perpVector() * turn.y;
        const AcGePoint3d nextPoint = arc.center + inSpace(direction);
        const AcGeVector3d nextLead = inSpace(direction.perpVector()) * handle;
        result.segments[i] = {point, point + lead, nextPoint - nextLead, nextPoint};
        point = nextPoint;
        lead = nextLead;
    }
    return result;
}

AcGeCubicSplineCurve3d SplineToBezier(const AcGeNurbCurve3d& spline) {
    if (!spline.isValid())
        warn("spline with broken data not drawn");
    return AcGeCubicSplineCurve3d(spline);
}

} // namespace sheetwright
