// Small geometric questions that several parts of the capture share.
#pragma once

#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "runtime/cad/geometry/curves/AcGeCircArc3d.h"
#include "runtime/cad/geometry/curves/AcGeLineSeg3d.h"

#include <optional>

namespace sheetwright {

/// Points in a row give a circle without a radius at the middle one, which is drawn as a dot.
AcGeCircArc3d ArcThroughThreePoints(const AcGePoint3d& start, const AcGePoint3d& middle,
                                    const AcGePoint3d& end);

/// Whether the matrix does anything in the x-y plane but turn and move.
bool MatrixXYIsNotRotation(const AcGeMatrix3d& matrix);
bool MatrixMixesYZ(const AcGeMatrix3d& matrix);
bool MatrixMixesXZ(const AcGeMatrix3d& matrix);

enum class InfiniteLine { ConstructionLine, Ray };

/// The part of a construction line, or of a ray from `from`, that shows in a box on the page; none when it
/// misses the box. A line that is seen end-on gives a point.
std::optional<AcGeLineSeg3d> ClipInfiniteLine(InfiniteLine kind, const AcGePoint3d& from,
                                              const AcGePoint3d& through, const AcGeMatrix3d& modelToPage,
                                              const AcDbExtents2d& pageBox);

} // namespace sheetwright
