/*
 * Keeps an arc as a centre, a unit normal, a unit reference vector across it, a radius and two
 * angles. Lengths and angle ranges are handled directly, while transforming and sampling go
 * through the ConicArc that conic() builds from these fields on each call. The longer constructor,
 * piece and reverseParam set their angles through setAngles, which keeps the sweep between 0 and a
 * full turn.
 */
#include "runtime/cad/geometry/curves/AcGeCircArc3d.h"

#include <algorithm>

namespace sheetwright {

// A zero normal is replaced by the z axis. The reference vector is derived from the finished
// normal, which relies on normal_ being declared before refVec_.
AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : center_(center), normal_(normal.lengthSqrd() > 0 ? normal.normal() : AcGeVector3d::kZAxis),
      refVec_(normal_.perpVector()), radius_(std::abs(radius)) {}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal,
                             const AcGeVector3d& refVec, double radius, double startAngle, double endAngle)
    : AcGeCircArc3d(center, normal, radius) {
    // Takes out the part along the normal so that the reference vector lies in the plane. If
    // nothing is left, the one chosen by the delegated constructor stays.
    const AcGeVector3d inPlane = refVec - normal_ * refVec.dotProduct(normal_);
    if (inPlane.lengthSqrd() > 0)
        refVec_ = inPlane.normal();
    setAngles(startAngle, endAngle);
}

std::optional<AcGeCircArc3d> AcGeCircArc3d::through(const AcGePoint3d& start, const AcGePoint3d& onArc,
                                                    const AcGePoint3d& end) {
    const AcGeVector3d a = onArc - start;
    const AcGeVector3d b = end - start;
    // Points that coincide or lie in a row have no usable cross product, and the centre below is
    // divided by its squared length.
    if (start.isEqualTo(onArc) || onArc.isEqualTo(end) || start.isEqualTo(end) || a.isParallelTo(b))
        return std::nullopt;
    const AcGeVector3d normal = a.crossProduct(b);
    // For (0, 0, 0), (1, 1, 0) and (2, 0, 0) the normal is (0, 0, -2) and this gives (1, 0, 0),
    // the centre. The chords meet at a quarter turn, so the sweep is half a circle.
    const AcGeVector3d toCenter =
        (b * a.lengthSqrd() - a * b.lengthSqrd()).crossProduct(normal) / (2 * normal.lengthSqrd());
    // The turn at any point of an arc between the chords to its ends is half its sweep.
    return AcGeCircArc3d(start + toCenter, normal, -toCenter, toCenter.length(), 0,
                         2 * a.angleTo(end - onArc));
}

AcGeCircArc3d AcGeCircArc3d::fromBulge(const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                                       const AcGeVector3d& normal) {
    // Turning the axis over for a negative bulge lets the sweep stay positive while the arc still
    // runs from start to end.
    const AcGeVector3d axis = (bulge < 0 ? -normal : normal).normal();
    const double size = std::abs(bulge);
    const AcGeVector3d chord = end - start;
    // The bulge is the tangent of a quarter of the sweep. A bulge of 1 makes the factor 0: the
    // centre is the chord's midpoint and the sweep is pi. Above 1 the factor is negative and the
    // centre moves to the chord's other side.
    const AcGeVector3d toCenter = chord / 2 + axis.crossProduct(chord) * ((1 / size - size) / 4);
    return {start + toCenter, axis, -toCenter, toCenter.length(), 0, 4 * std::atan(size)};
}

void AcGeCircArc3d::setAngles(double startAngle, double endAngle) {
    startAngle_ = startAngle;
    // From 350 to 10 degrees becomes 350 to 370. Equal angles give an empty sweep, not a full
    // circle.
    endAngle_ = endAngle < startAngle ? startAngle + normalizedAngle(endAngle - startAngle)
                                      : std::min(endAngle, startAngle + kTwoPi);
}

AcGeCurve3d::Ptr AcGeCircArc3d::copy() const {
    return std::make_unique<AcGeCircArc3d>(*this);
}

double AcGeCircArc3d::paramAtLength(double lengthFromStart) const {
    // A radius of 0 has no length to divide up, so every length maps to the start.
    return radius_ > 0 ? startAngle_ + lengthFromStart / radius_ : startAngle_;
}

double AcGeCircArc3d::paramOf(const AcGePoint3d& point) const {
    const ConicArc arc = conic();
    const AcGeVector3d offset = point - center_;
    // Both axes of the conic have the radius as their length, so the arc tangent is the parameter
    // itself. A point seen outside the sweep gets the nearer end, and the start on a tie.
    if (const auto param = arc.paramOnArc(std::atan2(offset.dotProduct(arc.v), offset.dotProduct(arc.u))))
        return *param;
    return point.distanceTo(startPoint()) <= point.distanceTo(endPoint()) ? startAngle_ : endAngle_;
}

AcGeCurve3d::Ptr AcGeCircArc3d::piece(double fromParam, double toParam) const {
    // The copy keeps the reference vector, so a parameter means the same point on the piece as on
    // the whole arc.
    auto part = std::make_unique<AcGeCircArc3d>(*this);
    part->setAngles(fromParam, toParam);
    return part;
}

AcGeCurve3d::Ptr AcGeCircArc3d::transformed(const AcGeMatrix3d& matrix) const {
    // Uneven scaling can make an ellipse of a circle, so the image need not be another
    // AcGeCircArc3d.
    return conic().transformed(matrix).toCurve();
}

void AcGeCircArc3d::reverseParam() {
    normal_ = -normal_;
    // About the negated normal, an old angle p becomes a full turn minus p, and the ends trade
    // places: 30 to 90 degrees turns into 270 to 330.
    setAngles(kTwoPi - endAngle_, kTwoPi - startAngle_);
}

void AcGeCircArc3d::appendSamplePoints(double deviation, std::vector<AcGePoint3d>& points) const {
    conic().appendSamplePoints(deviation, points);
}

} // namespace sheetwright
