// One cubic Bezier segment, the only curve that PDF knows. Its parameter runs from 0 to 1.
#pragma once

#include "runtime/cad/geometry/AcGePoint3d.h"

namespace sheetwright {

struct CubicBezier {
    AcGePoint3d start;
    AcGePoint3d control1;
    AcGePoint3d control2;
    AcGePoint3d end;

    /// The segment that has these derivatives at its ends.
    static constexpr CubicBezier hermite(const AcGePoint3d& from, const AcGeVector3d& fromDerivative,
                                         const AcGePoint3d& to, const AcGeVector3d& toDerivative) {
        return {from, from + fromDerivative / 3, to - toDerivative / 3, to};
    }

    /// The polar form: equal arguments give a point of the curve, and mixed ones the control points of its
    /// pieces.
    constexpr AcGePoint3d blossom(double a, double b, double c) const {
        const AcGePoint3d middle = interpolate(control1, control2, a);
        return interpolate(interpolate(interpolate(start, control1, a), middle, b),
                           interpolate(middle, interpolate(control2, end, a), b), c);
    }
    constexpr AcGePoint3d pointAt(double t) const { return t == 1 ? end : blossom(t, t, t); }
    constexpr AcGeVector3d derivativeAt(double t) const {
        const double s = 1 - t;
        return ((control1 - start) * (s * s) + (control2 - control1) * (2 * s * t) +
                (end - control2) * (t * t)) *
               3;
    }
    constexpr CubicBezier piece(double from, double to) const {
        return {pointAt(from), blossom(from, from, to), blossom(from, to, to), pointAt(to)};
    }
    constexpr CubicBezier reversed() const { return {end, control2, control1, start}; }
};

} // namespace sheetwright
