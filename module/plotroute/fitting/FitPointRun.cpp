/*
 * Splits a run of points at its corners and replaces each smooth stretch by as few curves as the
 * halving finds. A stretch goes to `FitCubicBezier`; if no curve is close enough in place and
 * direction, its halves are tried, down to plain lines. Results reach the caller through the
 * context's callbacks, in the order of the run.
 */
#include "module/plotroute/fitting/FitPointRun.h"

#include "module/plotroute/fitting/FittedBezier.h"

#include <algorithm>
#include <cmath>

namespace sheetwright {
namespace {

using Points = std::span<const AcGePoint2d>;

constexpr std::size_t kFewestPointsOfACurve = 6;
constexpr double kNearDuplicateDistance = 0.1;

/// Of twice the angle whose tangent is one half, about 53 degrees.
constexpr double kCosineOfSharpestBend = 0.6;

void emitLines(Points points, const CurveFitContext& context) {
    for (const AcGePoint2d& point : points.subspan(1))
        context.line(point);
}

bool hasNearDuplicates(Points run, double distance) {
    return std::ranges::adjacent_find(run, [=](const AcGePoint2d& a, const AcGePoint2d& b) {
               return std::abs(a.x - b.x) <= distance && std::abs(a.y - b.y) <= distance;
           }) != run.end();
}

bool isCornerPoint(const AcGePoint2d& before, const AcGePoint2d& point, const AcGePoint2d& after,
                   double tolerance) {
    const AcGeVector2d in = point - before;
    const AcGeVector2d out = after - point;
    // The braces choose the overload that returns values; with two plain arguments the result
    // would refer to temporaries that are gone.
    const auto [shorter, longer] = std::minmax({in.length(), out.length()});
    // The cross product divided by the chord's length is the point's distance from the chord.
    // Steps of (1,0) and (1,1) give 1 / 2.24 = 0.45, a corner at the default limit of 0.4.
    const bool standsOff = std::abs(in.crossProduct(out)) > 2 * tolerance * (in + out).length();
    return standsOff || longer > 2 * shorter || in.dotProduct(out) < kCosineOfSharpestBend * shorter * longer;
}

/// A stretch that takes no curve is halved.
void fitSegment(Points points, const CurveFitContext& context) {
    if (points.size() < kFewestPointsOfACurve)
        return emitLines(points, context);

    const std::optional<FittedBezier> fit = FitCubicBezier(points, context.fitTolerance);
    if (fit && fit->maxChordAngle <= context.chordAngleLimit)
        return context.curve(fit->controlPoints[1], fit->controlPoints[2], points.back());

    // Both halves keep the middle point, so they join without a gap. Eleven points give two
    // stretches of six, which may still become curves; ten give five and six.
    const std::size_t middle = (points.size() - 1) / 2;
    fitSegment(points.first(middle + 1), context);
    fitSegment(points.subspan(middle), context);
}

} // namespace

void FitPointRun(Points run, const CurveFitContext& context) {
    if (run.size() < kFewestPointsOfACurve ||
        hasNearDuplicates(run, std::min(context.fitTolerance, kNearDuplicateDistance)))
        return emitLines(run, context);

    std::size_t start = 0;
    for (std::size_t i = 1; i < run.size(); ++i) {
        // The test for the last point comes first, because that point has no successor to read.
        if (i + 1 == run.size() || isCornerPoint(run[i - 1], run[i], run[i + 1], context.cornerTolerance)) {
            fitSegment(run.subspan(start, i - start + 1), context);
            start = i;
        }
    }
}

} // namespace sheetwright
