#include "module/capture/paths/GuardBoxCutter.h"

#include "runtime/cad/geometry/BoxClipping.h"
#include "runtime/cad/geometry/curves/AcGeCubicSplineCurve3d.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sheetwright {
namespace {

// The room between the guard box and the end of the number range.
constexpr double kMargin = 8000;
// Enough halvings to bring the largest curve that doubles can place to within a point down to the margin.
constexpr int kMaxHalvings = 48;

// Points that are not finite, or nearly so, would poison every length after them.
AcGePoint2d tamed(const AcGePoint2d& point) {
    static constexpr double kFar = 1e18;
    const auto limit = [](double value) { return std::isnan(value) ? kFar : std::clamp(value, -kFar, kFar); };
    return {limit(point.x), limit(point.y)};
}

// Straight out through the side of the box that is nearest to the point.
AcGeVector2d outwardAt(const AcGePoint2d& point) {
    return std::abs(point.x) > std::abs(point.y) ? AcGeVector2d{std::copysign(1.0, point.x), 0}
                                                 : AcGeVector2d{0, std::copysign(1.0, point.y)};
}

double lengthOf(const CubicBezier& curve) {
    return AcGeCubicSplineCurve3d(std::vector{curve}).length();
}

} // namespace

void GuardBoxCutter::moveTo(const AcGePoint2d& point) {
    if (!penDown_ || !current_.isEqualTo(point))
        beginFigure(point);
}

void GuardBoxCutter::beginFigure(const AcGePoint2d& point) {
    finish();
    figureStart_ = current_ = tamed(point);
    walked_ = 0;
    figureCut_ = false;
}

void GuardBoxCutter::finish() {
    // The edge that closes a fill by itself has to be cut like any other.
    if (use_.filled && penDown_ && figureCut_)
        fillEdgeTo(figureStart_);
    penDown_ = false;
}

void GuardBoxCutter::lineTo(const AcGePoint2d& point) {
    if (use_.filled)
        fillEdgeTo(tamed(point));
    else
        strokeTo(tamed(point));
}

void GuardBoxCutter::curveTo(const AcGePoint2d& control1, const AcGePoint2d& control2,
                             const AcGePoint2d& end) {
    addCurve({AcGePoint3d(current_), AcGePoint3d(tamed(control1)), AcGePoint3d(tamed(control2)),
              AcGePoint3d(tamed(end))},
             0);
}

void GuardBoxCutter::close() {
    if (figureCut_)
        lineTo(figureStart_);
    if (penDown_ && (use_.filled || !figureCut_))
        writer_.close();
    penDown_ = false;
    beginFigure(figureStart_);
}

void GuardBoxCutter::addCurve(const CubicBezier& curve, int depth) {
    AcDbExtents2d hull;
    for (const AcGePoint3d& point : {curve.start, curve.control1, curve.control2, curve.end})
        hull.addPoint(point.xy());
    const double walkedBefore = walked_;

    if (kGuardBox.contains(hull)) {
        lowerPen(current_, walked_);
        writer_.curveTo(curve.control1.xy(), curve.control2.xy(), curve.end.xy());
        current_ = curve.end.xy();
    } else if (!kGuardBox.grownBy(-kMargin / 2).intersects(hull) || depth == kMaxHalvings) {
        // No page reaches here, so the chord serves as well.
        lineTo(curve.end.xy());
        penDown_ = penDown_ && use_.filled;
        figureCut_ = true;
    } else {
        addCurve(curve.piece(0, 0.5), depth + 1);
        addCurve(curve.piece(0.5, 1), depth + 1);
        return;
    }
    if (use_.dashPeriod > 0)
        walked_ = walkedBefore + lengthOf(curve);
}

void GuardBoxCutter::fillEdgeTo(const AcGePoint2d& point) {
    figureCut_ = figureCut_ || !kGuardBox.contains(current_) || !kGuardBox.contains(point);
    lowerPen(closestPointInBox(current_, kGuardBox), 0);
    for (const AcGePoint2d& corner : pressIntoBox(current_, point, kGuardBox))
        writer_.lineTo(corner);
    current_ = point;
}

void GuardBoxCutter::strokeTo(const AcGePoint2d& point) {
    const AcGeVector2d step = point - current_;
    const std::optional<AcGeInterval> inside = clipLineToBox(current_, step, kSegmentRange, kGuardBox);
    if (inside) {
        const auto pointAt = [&](double t) {
            return closestPointInBox(t == 1 ? point : current_ + step * t, kGuardBox);
        };
        lowerPen(pointAt(inside->lowerBound()), walked_ + step.length() * inside->lowerBound());
        writer_.lineTo(pointAt(inside->upperBound()));
    }
    penDown_ = inside && inside->upperBound() == 1;
    figureCut_ = figureCut_ || !penDown_ || inside->lowerBound() > 0;
    walked_ += step.length();
    current_ = point;
}

// A dash pattern starts afresh with each subpath. To take it up where the uncut path would be, the pen first
// walks the missing part of a period, to and fro in the margin where nobody sees it.
void GuardBoxCutter::lowerPen(const AcGePoint2d& point, double distanceWalked) {
    if (std::exchange(penDown_, true))
        return;
    const double leadIn = use_.dashPeriod > 0 ? std::fmod(distanceWalked, use_.dashPeriod) : 0;
    const int legs = static_cast<int>(std::ceil(leadIn / kMargin));
    const AcGePoint2d turningPoint = legs > 0 ? point + outwardAt(point) * (leadIn / legs) : point;
    writer_.beginFigure(legs % 2 == 1 ? turningPoint : point);
    for (int left = legs - 1; left >= 0; --left)
        writer_.lineTo(left % 2 == 1 ? turningPoint : point);
}

} // namespace sheetwright
