#include "module/capture/paths/CurveApproximation.h"

#include "runtime/cad/geometry/curves/AcGeCubicSplineCurve3d.h"
#include "runtime/cad/geometry/curves/AcGeNurbCurve3d.h"
#include "runtime/cad/geometry/curves/ConicArc.h"
#include "runtime/system/Diagnostics.h"

#include <algorithm>
#include <cmath>

namespace sheetwright {
namespace {

// A remainder too short to tell from a point is shared out among the other segments.
std::size_t segmentCount(const ConicArc& arc) {
    const double slack = std::max(AcGeContext::gTol.equalPoint() / arc.u.length(), AcGeInterval::kTolerance);
    const double count = std::ceil((arc.sweep() - slack) / (kPi / 3));
    return count > 0 ? static_cast<std::size_t>(std::min(count, 6.0)) : 0;
}

} // namespace

ArcSegments ArcToBezier(const ConicArc& arc) {
    ArcSegments result;
    result.count = segmentCount(arc);
    if (result.count == 0)
        return result;

    const double step = arc.sweep() / static_cast<double>(result.count);
    const double handle = 4.0 / 3 * std::tan(step / 4);
    const AcGeVector2d turn = AcGeVector2d::atAngle(step);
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
