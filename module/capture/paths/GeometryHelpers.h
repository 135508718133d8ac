// Small geometric questions that several parts of the capture share.
#pragma once

#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "runtime/cad/geometry/curves/AcGeCircArc3d.h"

namespace sheetwright {

/// Points in a row give a circle without a radius at the middle one, which is drawn as a dot.
AcGeCircArc3d ArcThroughThreePoints(const AcGePoint3d& start, const AcGePoint3d& middle,
                                    const AcGePoint3d& end);

/// Whether the matrix does anything in the x-y plane but turn and move.
bool MatrixXYIsNotRotation(const AcGeMatrix3d& matrix);
bool MatrixMixesYZ(const AcGeMatrix3d& matrix);
bool MatrixMixesXZ(const AcGeMatrix3d& matrix);

} // namespace sheetwright
