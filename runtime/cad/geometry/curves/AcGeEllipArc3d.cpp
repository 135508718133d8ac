/*
 * Handles ellipses and their arcs by handing the work to a ConicArc; the constructor scales the
 * axis directions to the radii and brings the end parameter above the start.
 */
#include "runtime/cad/geometry/curves/AcGeEllipArc3d.h"

namespace sheetwright {

AcGeEllipArc3d::AcGeEllipArc3d(const AcGePoint3d& center, const AcGeVector3d& majorAxis,
                               const AcGeVector3d& minorAxis, double majorRadius, double minorRadius,
                               double startParam, double endParam)
    : conic_{center, majorAxis.normal() * majorRadius, minorAxis.normal() * minorRadius, startParam,
             startParam + (endParam - startParam >= kTwoPi ? kTwoPi : sweepBetween(startParam, endParam))} {}

AcGeCurve3d::Ptr AcGeEllipArc3d::copy() const {
    return std::make_unique<AcGeEllipArc3d>(*this);
}

AcGeCurve3d::Ptr AcGeEllipArc3d::piece(double fromParam, double toParam) const {
    return std::make_unique<AcGeEllipArc3d>(ConicArc{conic_.center, conic_.u, conic_.v, fromParam, toParam});
}

AcGeCurve3d::Ptr AcGeEllipArc3d::transformed(const AcGeMatrix3d& matrix) const {
    return conic_.transformed(matrix).toCurve();
}

void AcGeEllipArc3d::reverseParam() {
    // With the minor axis flipped, the point once at t is now at 2 pi - t, so the bounds swap: 0
    // to pi/2 becomes 3 pi/2 to 2 pi. Lengths measured from the old start no longer hold.
    conic_ = {conic_.center, conic_.u, -conic_.v, kTwoPi - conic_.end, kTwoPi - conic_.start};
    forgetLengths();
}

void AcGeEllipArc3d::appendSamplePoints(double deviation, std::vector<AcGePoint3d>& points) const {
    conic_.appendSamplePoints(deviation, points);
}

} // namespace sheetwright
