/*
 * Samples curves, finds closest points and splits curves through the virtual functions of the
 * concrete curve. Sampling and projection both walk the stretches between neighbouring
 * breakParams(), and so depend on each stretch being smooth and free of loops. Sampling halves a
 * stretch until its chords are close enough; projection looks for places where the distance stops
 * falling and narrows them down by bisection. No state is kept between calls.
 */
#include "runtime/cad/geometry/curves/AcGeCurve3d.h"

#include "runtime/system/Limits.h"

#include <algorithm>

namespace sheetwright {
namespace {

// Clamping measures to the segment and not to its endless line. A chord of no length counts as its
// start point.
double distanceToChord(const AcGePoint3d& point, const AcGePoint3d& from, const AcGePoint3d& to) {
    const AcGeVector3d chord = to - from;
    const double along = chord.lengthSqrd() > 0 ? (point - from).dotProduct(chord) / chord.lengthSqrd() : 0;
    return point.distanceTo(interpolate(from, to, std::clamp(along, 0.0, 1.0)));
}

void sampleStretch(const AcGeCurve3d& curve, const AcGeInterval& params, double deviation, int depth,
                   std::vector<AcGePoint3d>& points) {
    const AcGePoint3d from = curve.evalPoint(params.lowerBound());
    const AcGePoint3d to = curve.evalPoint(params.upperBound());
    // The probes may miss the farthest point by a little.
    const auto strays = [&](double fraction) {
        return distanceToChord(curve.evalPoint(params.at(fraction)), from, to) > 0.9 * deviation;
    };
    // The quarter points catch an S-shaped stretch whose middle lies on the chord. The depth limit
    // ends the halving even when the deviation can't be reached, such as 0 on an arc.
    if (depth < limits::kMaxCurveHalvings && (strays(0.5) || strays(0.25) || strays(0.75))) {
        sampleStretch(curve, {params.lowerBound(), params.at(0.5)}, deviation, depth + 1, points);
        sampleStretch(curve, {params.at(0.5), params.upperBound()}, deviation, depth + 1, points);
    } else {
        points.push_back(to);
    }
}

// The parameter at which `approach`, negative at the lower bound, turns positive.
template <class Function>
double zeroCrossing(AcGeInterval params, Function approach) {
    // Each halving gains one bit, so 53 steps use up the precision of a double.
    for (int step = 0; step < std::numeric_limits<double>::digits; ++step) {
        const double middle = params.at(0.5);
        params = approach(middle) < 0 ? AcGeInterval(middle, params.upperBound())
                                      : AcGeInterval(params.lowerBound(), middle);
    }
    return params.upperBound();
}

} // namespace

AcGeVector3d AcGeCurve3d::tangentAt(double param) const {
    const AcGeVector3d derivative = firstDerivative(param);
    if (!derivative.isZeroLength())
        return derivative.normal();
    const AcGeInterval params = getInterval();
    // Where the derivative vanishes, a short chord around the point stands in. At an end the clamp
    // makes it one-sided.
    const double step = params.length() * 1e-6;
    return (evalPoint(params.clamp(param + step)) - evalPoint(params.clamp(param - step))).normal();
}

double AcGeCurve3d::paramOf(const AcGePoint3d& point) const {
    return projParamOf(point, AcGeVector3d::kIdentity);
}

double AcGeCurve3d::projParamOf(const AcGePoint3d& point, const AcGeVector3d& direction) const {
    const AcGeVector3d unseen = direction.normal();
    const auto offsetAt = [&](double param) {
        const AcGeVector3d offset = evalPoint(param) - point;
        return offset - unseen * offset.dotProduct(unseen);
    };
    // Half the rate of change of the squared offset: negative while the curve comes nearer,
    // positive once it moves away. The offset has no part along the unseen direction, so that part
    // of the derivative drops out.
    const auto approach = [&](double param) { return offsetAt(param).dotProduct(firstDerivative(param)); };

    double best = getInterval().lowerBound();
    double bestDistance = offsetAt(best).lengthSqrd();
    const auto consider = [&](double param) {
        if (const double distance = offsetAt(param).lengthSqrd(); distance < bestDistance) {
            best = param;
            bestDistance = distance;
        }
    };

    constexpr int kProbes = 4;
    const std::vector<double> breaks = breakParams();
    for (std::size_t i = 1; i < breaks.size(); ++i) {
        const AcGeInterval stretch(breaks[i - 1], breaks[i]);
        for (int probe = 0; probe < kProbes; ++probe) {
            const AcGeInterval part(stretch.at(1.0 * probe / kProbes), stretch.at((probe + 1.0) / kProbes));
            // At a corner the derivative is that of the next stretch, so stay just short of it.
            if (approach(part.lowerBound()) < 0 && approach(part.at(1 - 1e-9)) > 0)
                consider(zeroCrossing(part, approach));
            // The closest point may be an end or a corner, where the rate needn't pass through
            // zero. Ties stay with the lower parameter.
            consider(part.upperBound());
        }
    }
    return best;
}

bool AcGeCurve3d::isOn(const AcGePoint3d& point, const AcGeTol& tol) const {
    return point.isEqualTo(closestPointTo(point), tol);
}

bool AcGeCurve3d::isClosed() const {
    return getInterval().length() > 0 && startPoint().isEqualTo(endPoint());
}

AcGeCurve3d::Split AcGeCurve3d::getSplitCurves(double param) const {
    const AcGeInterval params = getInterval();
    if (!params.contains(param) || params.isEqualAtLower(param) || params.isEqualAtUpper(param))
        return {};
    return {piece(params.lowerBound(), param), piece(param, params.upperBound())};
}

std::vector<AcGePoint3d> AcGeCurve3d::getSamplePoints(double deviation) const {
    // A curve without points would otherwise still give one point, its made-up start.
    if (breakParams().empty())
        return {};
    std::vector points{startPoint()};
    appendSamplePoints(deviation, points);
    return points;
}

void AcGeCurve3d::appendSamplePoints(double deviation, std::vector<AcGePoint3d>& points) const {
    const std::vector<double> breaks = breakParams();
    for (std::size_t i = 1; i < breaks.size(); ++i)
        sampleStretch(*this, {breaks[i - 1], breaks[i]}, deviation, 0, points);
}

} // namespace sheetwright
