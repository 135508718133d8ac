// The cubic spline through given points, with a continuous curvature.
#include "runtime/cad/geometry/curves/AcGeNurbCurve3d.h"
#include "runtime/cad/geometry/curves/CubicBezier.h"

namespace sheetwright {
namespace {

// The direction has unit length, and the length is not zero because repeated points are dropped
// before chords are made.
struct Chord {
    AcGeVector3d direction;
    double length;
};

// Solves the spline equations for the derivative at each point. Each one owes at most half of itself to its
// neighbours, so plain sweeps converge quickly, for open and closed curves alike.
std::vector<AcGeVector3d> solveDerivatives(const std::vector<Chord>& chords, const AcGeVector3d& startTangent,
                                           const AcGeVector3d& endTangent, bool closed) {
    const std::size_t last = chords.size();
    std::vector<AcGeVector3d> derivatives(last + 1);
    // The derivative that makes the second derivatives of both chords agree at their common point.
    // Each side is weighted by the other's length, so the shorter chord counts more.
    const auto between = [&](std::size_t chordBefore, std::size_t chordAfter) {
        const Chord& before = chords[chordBefore];
        const Chord& after = chords[chordAfter];
        return ((3 * before.direction - derivatives[chordBefore]) * after.length +
                (3 * after.direction - derivatives[chordAfter + 1]) * before.length) /
               (2 * (before.length + after.length));
    };
    // A free end gets a second derivative of zero. Of a given tangent only the direction counts,
    // since the parameter runs by chord length and the speed is about 1.
    const auto atEnd = [&](const AcGeVector3d& tangent, const Chord& chord, const AcGeVector3d& neighbour) {
        return tangent.isZeroLength() ? (3 * chord.direction - neighbour) / 2 : tangent.normal();
    };

    // Each sweep at least halves the remaining error, so 40 of them leave about 1e-12 of it.
    constexpr int kSweeps = 40;
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
        derivatives[0] = closed ? between(last - 1, 0) : atEnd(startTangent, chords.front(), derivatives[1]);
        for (std::size_t i = 1; i < last; ++i)
            derivatives[i] = between(i - 1, i);
        derivatives[last] = closed ? derivatives[0] : atEnd(endTangent, chords.back(), derivatives[last - 1]);
    }
    return derivatives;
}

} // namespace

AcGeNurbCurve3d AcGeNurbCurve3d::throughFitPoints(std::span<const AcGePoint3d> fitPoints,
                                                  const AcGeVector3d& startTangent,
                                                  const AcGeVector3d& endTangent, bool closed) {
    std::vector<AcGePoint3d> points;
    std::vector<Chord> chords;
    const auto add = [&](const AcGePoint3d& point) {
        // A repeated point would make a chord with no direction and no length to divide by.
        if (!points.empty() && point.isEqualTo(points.back()))
            return;
        if (!points.empty())
            chords.push_back({(point - points.back()).normal(), point.distanceTo(points.back())});
        points.push_back(point);
    };
    for (const AcGePoint3d& point : fitPoints)
        add(point);
    // No points, or only equal ones, give a curve that is not valid. Past this check fitPoints has
    // a first element.
    if (chords.empty())
        return {};
    // If the last point already equals the first, this adds nothing.
    if (closed)
        add(fitPoints.front());

    // With a tangent given at either end, the curve still closes but its ends are solved
    // separately.
    const bool smoothSeam = closed && startTangent.isZeroLength() && endTangent.isZeroLength();
    const std::vector<AcGeVector3d> derivatives =
        solveDerivatives(chords, startTangent, endTangent, smoothSeam);
    AcGeKnotVector knots(4, 0.0);
    std::vector controlPoints{points.front()};
    for (std::size_t i = 0; i < chords.size(); ++i) {
        const double length = chords[i].length;
        // The derivatives are per unit of length while the segment runs from 0 to 1, hence the
        // scaling.
        const CubicBezier segment = CubicBezier::hermite(points[i], derivatives[i] * length, points[i + 1],
                                                         derivatives[i + 1] * length);
        controlPoints.insert(controlPoints.end(), {segment.control1, segment.control2, segment.end});
        // Triple inner knots let each segment keep its own Bezier control points. Chords of 2 and
        // 3 give the knots 0 0 0 0 2 2 2 5 5 5 5 for 7 control points.
        knots.insert(knots.end(), i + 1 < chords.size() ? 3 : 4, knots.back() + length);
    }
    return {3, std::move(knots), std::move(controlPoints)};
}

} // namespace sheetwright
