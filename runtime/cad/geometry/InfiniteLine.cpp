#include "runtime/cad/geometry/InfiniteLine.h"

#include "runtime/cad/geometry/BoxClipping.h"

namespace sheetwright {

std::optional<AcGeLineSeg3d> ClipInfiniteLine(InfiniteLine kind, const AcGePoint3d& from,
                                              const AcGePoint3d& through, const AcGeMatrix3d& modelToPage,
                                              const AcDbExtents2d& pageBox) {
    // Before the division by w the image of from + t * direction is linear in t, also in perspective, and so
    // is the condition that each side of the box sets.
    const AcGeMatrix3d& m = modelToPage;
    const AcGeVector3d direction = (through - from).normal();
    const AcGeVector3d wRow{m(3, 0), m(3, 1), m(3, 2)};
    const AcGePoint2d origin = (m.origin() + m * from.asVector()).xy();
    const AcGeVector2d step = (m * direction).xy();
    const double w = wRow.dotProduct(from.asVector()) + m(3, 3);
    const double wStep = wRow.dotProduct(direction);

    const AcGePoint2d& low = pageBox.minPoint();
    const AcGePoint2d& high = pageBox.maxPoint();
    std::optional range = kind == InfiniteLine::Ray ? kRayRange : kLineRange;
    keepNotNegative(range, origin.x - low.x * w, step.x - low.x * wStep);
    keepNotNegative(range, high.x * w - origin.x, high.x * wStep - step.x);
    keepNotNegative(range, origin.y - low.y * w, step.y - low.y * wStep);
    keepNotNegative(range, high.y * w - origin.y, high.y * wStep - step.y);
    if (!range || !pageBox.isValid())
        return std::nullopt;

    // An end that never leaves the box is a vanishing point, or the line is seen end-on.
    const double far = wStep == 0 ? 0 : 1e6 * std::abs(w / wStep);
    const auto pointAt = [&](double t) {
        return from + direction * (std::isinf(t) ? std::copysign(far, t) : t);
    };
    return AcGeLineSeg3d(pointAt(range->lowerBound()), pointAt(range->upperBound()));
}

} // namespace sheetwright
