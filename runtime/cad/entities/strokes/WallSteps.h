// The lines by which a wireframe shows that an arc has a thickness or a width.
#pragma once

#include "runtime/cad/geometry/curves/AcGeCircArc3d.h"

namespace sheetwright {

/// Into how many pieces the lines across its width part a wide arc.
inline int ribStepsOf(double sweep) {
    constexpr double kRibsPerHalfTurn = 50;
    return 1 + static_cast<int>(kRibsPerHalfTurn * (sweep / kPi) + 1e-9);
}

/// Visits the feet of the upright lines in its wall.
template <class Visitor>
void forEachWallStep(const AcGeCircArc3d& arc, Visitor visit) {
    constexpr double kStepsPerHalfTurn = 100;
    const int steps = 1 + static_cast<int>(kStepsPerHalfTurn * (arc.sweep() / kPi) + 1e-9);
    for (int step = 0; step <= steps; ++step)
        visit(arc.evalPoint(arc.getInterval().at(1.0 * step / steps)));
}

} // namespace sheetwright
