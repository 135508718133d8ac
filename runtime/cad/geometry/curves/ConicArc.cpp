/*
 * Computes with arcs given by a centre and two axes that may be skew. Turning the axes to the
 * principal ones comes first where the shape matters, as in choosing the simplest curve or
 * bounding how far chords stray. Bounds come straight from the given axes, and the stepping
 * methods divide the sweep evenly.
 */
#include "runtime/cad/geometry/curves/ConicArc.h"

#include "runtime/cad/geometry/curves/AcGeCircArc3d.h"
#include "runtime/cad/geometry/curves/AcGeEllipArc3d.h"
#include "runtime/cad/geometry/curves/AcGePolyline3d.h"
#include "runtime/system/Limits.h"

#include <algorithm>

namespace sheetwright {
namespace {

// A flat arc runs to and fro along its major axis.
AcGeCurve3d::Ptr flatCurve(const ConicArc& arc) {
    std::vector points{arc.pointAt(arc.start)};
    // This is the first multiple of pi strictly after the start, where the motion along the major
    // axis turns back. From 0.5 to 6 only pi lies inside, so the line has three points.
    const double firstTurn = (std::floor(arc.start / kPi) + 1) * kPi;
    for (const double turn : {firstTurn, firstTurn + kPi})
        if (turn < arc.end)
            points.push_back(arc.pointAt(turn));
    points.push_back(arc.pointAt(arc.end));
    return std::make_unique<AcGePolyline3d>(std::move(points));
}

int stepCount(double sweep, double longestStep) {
    const double count = std::ceil(sweep / longestStep);
    // The limit is applied before the cast, as a step of 0 makes the count infinite. An empty
    // sweep still gets one step.
    return count > 1 ? static_cast<int>(std::min<double>(count, limits::kMaxArcChords)) : 1;
}

} // namespace

std::optional<double> ConicArc::paramOnArc(double t) const {
    constexpr double kSlack = 1e-10;
    // The slack goes on before normalizing and comes off after, so a parameter a hair before the
    // start does not turn into nearly a full turn. The clamp then puts it on the start.
    const double past = normalizedAngle(t - start + kSlack) - kSlack;
    return past <= sweep() + kSlack ? std::optional(std::clamp(start + past, start, end)) : std::nullopt;
}

ConicArc ConicArc::transformed(const AcGeMatrix3d& matrix) const {
    return {matrix * center, matrix * u, matrix * v, start, end};
}

ConicArc ConicArc::onPrincipalAxes() const {
    // The radius is longest at this angle, and the derivative there is square to it. With u = (1,
    // 0) and v = (0, 2) the angle is pi / 2, the new axes are (0, 2) and (-1, 0), and a start of 0
    // becomes -pi / 2.
    const double major = std::atan2(2 * u.dotProduct(v), u.lengthSqrd() - v.lengthSqrd()) / 2;
    return {center, radiusAt(major), derivativeAt(major), start - major, end - major};
}

AcGeCurve3d::Ptr ConicArc::toCurve() const {
    const double slack = AcGeContext::gTol.equalVector();
    const double radius = u.length();
    if (u.isPerpendicularTo(v) && std::abs(radius - v.length()) <= slack * radius)
        return std::make_unique<AcGeCircArc3d>(center, u.normal().crossProduct(v.normal()), u, radius, start,
                                               end);
    const ConicArc principal = onPrincipalAxes();
    if (principal.v.length() <= slack * principal.u.length())
        return flatCurve(principal);
    return std::make_unique<AcGeEllipArc3d>(principal);
}

AcDbExtents ConicArc::extents() const {
    // Along one coordinate the arc is a single cosine wave, whose amplitude is the hypotenuse of
    // the two axes' components.
    const AcGeVector3d reach{AcGeVector2d(u.x, v.x).length(), AcGeVector2d(u.y, v.y).length(),
                             AcGeVector2d(u.z, v.z).length()};
    if (isFullTurn())
        return {center - reach, center + reach};

    AcDbExtents box;
    box.addPoint(pointAt(start));
    box.addPoint(pointAt(end));
    // A point already in the box lends the other two coordinates, so each extreme widens the box
    // along its own axis only.
    const AcGePoint3d inBox = box.minPoint();
    for (const auto axis : {&AcGeVector3d::x, &AcGeVector3d::y, &AcGeVector3d::z}) {
        if (reach.*axis == 0)
            continue;
        const double farthest = std::atan2(v.*axis, u.*axis);
        for (const double side : {1, -1}) {
            if (!paramOnArc(side > 0 ? farthest : farthest + kPi))
                continue;
            AcGeVector3d extreme = inBox.asVector();
            extreme.*axis = center.asVector().*axis + side * reach.*axis;
            box.addPoint(AcGePoint3d::kOrigin + extreme);
        }
    }
    return box;
}

std::vector<double> ConicArc::breakParams() const {
    const int count = stepCount(sweep(), kPi / 4);
    std::vector<double> params;
    for (int i = 0; i <= count; ++i)
        params.push_back(AcGeInterval(start, end).at(1.0 * i / count));
    return params;
}

void ConicArc::appendSamplePoints(double deviation, std::vector<AcGePoint3d>& points) const {
    // A chord strays no more than it would on the circle around the whole ellipse.
    const double radius = onPrincipalAxes().u.length();
    // A chord over the angle s strays by radius * (1 - cos(s / 2)), solved here for s. Radius 1
    // and deviation 0.01 give about 0.283, so a quarter turn takes 6 chords.
    const double step = deviation < radius ? 2 * std::acos(1 - std::max(deviation, 0.0) / radius) : kPi;
    const int count = stepCount(sweep(), std::min(step, kHalfPi));
    for (int i = 1; i <= count; ++i)
        points.push_back(pointAt(AcGeInterval(start, end).at(1.0 * i / count)));
}

} // namespace sheetwright
