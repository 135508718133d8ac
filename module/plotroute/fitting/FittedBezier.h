// One cubic curve, fitted by least squares to a stretch of points between its two ends.
#pragma once

#include "runtime/cad/geometry/AcGePoint2d.h"

#include <array>
#include <optional>
#include <span>

namespace sheetwright {

struct FittedBezier {
    std::array<AcGePoint2d, 4> controlPoints;

    /// The largest angle between a segment of the stretch and the curve's chord that takes its place.
    double maxChordAngle = 0;
};

/// None when no curve was found that passes within `tolerance` of every point.
std::optional<FittedBezier> FitCubicBezier(std::span<const AcGePoint2d> points, double tolerance);

} // namespace sheetwright
