// PDF knows lines and cubic Bezier curves only. These turn arcs, ellipses and splines into the latter.
#pragma once

#include "runtime/cad/geometry/curves/CubicBezier.h"

#include <array>
#include <cstddef>

namespace sheetwright {

class AcGeCubicSplineCurve3d;
class AcGeNurbCurve3d;
struct ConicArc;

/// The segments of one arc. A full turn needs six, so they need no allocation.
struct ArcSegments {
    std::array<CubicBezier, 6> segments;
    std::size_t count = 0;

    const CubicBezier* begin() const { return segments.data(); }
    const CubicBezier* end() const { return segments.data() + count; }
};

/// A circular or elliptical arc in equal segments of at most 60 degrees; none for an arc without length.
ArcSegments ArcToBezier(const ConicArc& arc);

/// A spline of any degree. One whose data is broken gives no segments, and a warning.
AcGeCubicSplineCurve3d SplineToBezier(const AcGeNurbCurve3d& spline);

} // namespace sheetwright
