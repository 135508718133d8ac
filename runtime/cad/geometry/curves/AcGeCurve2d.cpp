/*
 * Turns flat edges into curves in space and reverses them. Each kind of edge builds a temporary
 * space curve in inSpace(), and sampling goes through that curve, with z dropped from the results.
 * Arc angles are kept in the direction of travel, so a clockwise arc is lifted with its normal
 * pointing down. Reversal instead works on the stored values and returns a new curve, leaving the
 * original as it was.
 */
#include "runtime/cad/geometry/curves/AcGeCurve2d.h"

#include "runtime/cad/geometry/curves/AcGeCircArc3d.h"
#include "runtime/cad/geometry/curves/AcGeEllipArc3d.h"
#include "runtime/cad/geometry/curves/AcGeLineSeg3d.h"
#include "runtime/cad/geometry/curves/AcGeNurbCurve3d.h"

#include <algorithm>
#include <functional>

namespace sheetwright {
namespace {

std::vector<AcGePoint3d> lifted(const std::vector<AcGePoint2d>& points) {
    return std::vector<AcGePoint3d>(points.begin(), points.end());
}

AcGeVector3d normalOfTurn(bool clockwise) {
    return clockwise ? -AcGeVector3d::kZAxis : AcGeVector3d::kZAxis;
}

// Angles are measured in the direction of travel, so turning the arc round flips their sign as
// well as their order: 10 to 50 degrees counter-clockwise becomes -50 to -10 clockwise, which
// covers the same points.
template <class Arc>
std::unique_ptr<AcGeCurve2d> reversedArc(const Arc& arc) {
    auto other = std::make_unique<Arc>(arc);
    other->isClockWise = !arc.isClockWise;
    other->startAng = -arc.endAng;
    other->endAng = -arc.startAng;
    return other;
}

} // namespace

std::vector<AcGePoint2d> AcGeCurve2d::getSamplePoints(double deviation) const {
    std::vector<AcGePoint2d> points;
    for (const AcGePoint3d& point : inSpace()->getSamplePoints(deviation))
        points.push_back(point.xy());
    return points;
}

AcGeCurve3d::Ptr AcGeLineSeg2d::inSpace() const {
    return std::make_unique<AcGeLineSeg3d>(AcGePoint3d(start), AcGePoint3d(end));
}

std::unique_ptr<AcGeCurve2d> AcGeLineSeg2d::reversed() const {
    return std::make_unique<AcGeLineSeg2d>(end, start);
}

AcGeCircArc2d AcGeCircArc2d::fromBulge(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) {
    const auto inSpace =
        AcGeCircArc3d::fromBulge(AcGePoint3d(start), AcGePoint3d(end), bulge, AcGeVector3d::kZAxis);
    AcGeCircArc2d arc;
    arc.center = inSpace.center().xy();
    arc.radius = inSpace.radius();
    arc.isClockWise = bulge < 0;
    arc.startAng = AcGeVector3d::kXAxis.angleTo(inSpace.refVec(), inSpace.normal());
    arc.endAng = arc.startAng + inSpace.sweep();
    return arc;
}

AcGeCurve3d::Ptr AcGeCircArc2d::inSpace() const {
    return std::make_unique<AcGeCircArc3d>(AcGePoint3d(center), normalOfTurn(isClockWise),
                                           AcGeVector3d::kXAxis, radius, startAng, startAng + sweep());
}

std::unique_ptr<AcGeCurve2d> AcGeCircArc2d::reversed() const {
    return reversedArc(*this);
}

AcGeCurve3d::Ptr AcGeEllipArc2d::inSpace() const {
    const AcGeVector3d major(majorAxis);
    // The minor axis follows the turn: for a major axis along x it points to +y, or to -y when
    // clockwise. The sign of the ratio is dropped, so only isClockWise decides the direction.
    return std::make_unique<AcGeEllipArc3d>(
        AcGePoint3d(center), major, normalOfTurn(isClockWise).crossProduct(major), major.length(),
        major.length() * std::abs(radiusRatio), ellipseParameterAtAngle(startAng, radiusRatio),
        ellipseParameterAtAngle(endAng, radiusRatio));
}

std::unique_ptr<AcGeCurve2d> AcGeEllipArc2d::reversed() const {
    return reversedArc(*this);
}

AcGeCurve3d::Ptr AcGeNurbCurve2d::inSpace() const {
    if (controlPoints.empty())
        return std::make_unique<AcGeNurbCurve3d>(AcGeNurbCurve3d::throughFitPoints(
            lifted(fitPoints), AcGeVector3d(startTangent), AcGeVector3d(endTangent), isPeriodic));
    return std::make_unique<AcGeNurbCurve3d>(degree, knots, lifted(controlPoints), weights, isPeriodic);
}

std::unique_ptr<AcGeCurve2d> AcGeNurbCurve2d::reversed() const {
    auto other = std::make_unique<AcGeNurbCurve2d>(*this);
    // Negating the knots while writing them backwards keeps them rising: 0, 0, 1, 3 becomes -3,
    // -1, 0, 0.
    std::ranges::transform(knots, other->knots.rbegin(), std::negate());
    std::ranges::reverse(other->controlPoints);
    std::ranges::reverse(other->weights);
    std::ranges::reverse(other->fitPoints);
    // The tangents point along the travel, so they change both places and sign.
    other->startTangent = -endTangent;
    other->endTangent = -startTangent;
    return other;
}

} // namespace sheetwright
