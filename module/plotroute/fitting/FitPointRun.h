// Says a run of short lines again with curves where it is smooth. Corners, short stretches and what no curve
// follows closely enough stay lines.
#pragma once

#include "runtime/cad/geometry/AcGePoint2d.h"

#include <functional>
#include <numbers>
#include <span>

namespace sheetwright {

/// The tolerances are for page points.
struct CurveFitContext {
    /// A point that stands off the chord of its neighbours by twice this is a corner.
    double cornerTolerance = 0.2;
    /// How far a curve may pass from a point.
    double fitTolerance = 0.1;
    /// How far its direction may differ from that of a line which it replaces.
    double chordAngleLimit = std::numbers::pi / 18;

    std::function<void(const AcGePoint2d& end)> line;
    std::function<void(const AcGePoint2d& firstControl, const AcGePoint2d& secondControl,
                       const AcGePoint2d& end)>
        curve;
};

/// Hands the context the segments that lead from the first point to the last. Each ends in a point of the
/// run.
void FitPointRun(std::span<const AcGePoint2d> run, const CurveFitContext& context);

} // namespace sheetwright
