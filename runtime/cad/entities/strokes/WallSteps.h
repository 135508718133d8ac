// The feet of the upright lines by which a wireframe shows the wall of an arc with thickness.
#pragma once

#include "runtime/cad/geometry/curves/AcGeCircArc3d.h"

namespace sheetwright {

template <class Visitor>
void forEachWallStep(const AcGeCircArc3d& arc, Visitor visit) {
    constexpr double kStepsPerHalfTurn = 100;
    const int steps = 1 + static_cast<int>(kStepsPerHalfTurn * (arc.sweep() / kPi) + 1e-9);
    for (int step = 0; step <= steps; ++step)
        visit(arc.evalPoint(arc.getInterval().at(1.0 * step / steps)));
}

} // namespace sheetwright
