// The form that circular and elliptical arcs share: the points center + u cos(t) + v sin(t) for t from start
// to end. The two axes need not be square to each other, so any affine image of such an arc is one again.
#pragma once

#include "runtime/cad/geometry/curves/AcGeCurve3d.h"

namespace sheetwright {

struct ConicArc {
    AcGePoint3d center;
    AcGeVector3d u;
    AcGeVector3d v;
    double start = 0;
    double end = kTwoPi;

    double sweep() const { return end - start; }
    bool isFullTurn() const { return sweep() >= kTwoPi - AcGeInterval::kTolerance; }
    AcGeVector3d radiusAt(double t) const { return u * std::cos(t) + v * std::sin(t); }
    AcGePoint3d pointAt(double t) const { return center + radiusAt(t); }
    AcGeVector3d derivativeAt(double t) const { return v * std::cos(t) - u * std::sin(t); }
    /// The parameter that equals `t` but for whole turns and lies on the arc, if there is one.
    std::optional<double> paramOnArc(double t) const;

    ConicArc transformed(const AcGeMatrix3d& matrix) const;
    /// The same points, with u the major axis and v the minor one.
    ConicArc onPrincipalAxes() const;
    /// The simplest curve through the same points: a circular arc, an elliptical one, or lines when it is
    /// flat.
    AcGeCurve3d::Ptr toCurve() const;

    AcDbExtents extents() const;
    std::vector<double> breakParams() const;
    void appendSamplePoints(double deviation, std::vector<AcGePoint3d>& points) const;
};

} // namespace sheetwright
