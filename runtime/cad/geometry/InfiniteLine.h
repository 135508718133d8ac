// Gives lines without ends the ones that a page sets them.
#pragma once

#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "runtime/cad/geometry/curves/AcGeLineSeg3d.h"

#include <optional>

namespace sheetwright {

enum class InfiniteLine { ConstructionLine, Ray };

/// The part of a construction line, or of a ray from `from`, that shows in a box on the page; none when it
/// misses the box. A line that is seen end-on gives a point.
std::optional<AcGeLineSeg3d> ClipInfiniteLine(InfiniteLine kind, const AcGePoint3d& from,
                                              const AcGePoint3d& through, const AcGeMatrix3d& modelToPage,
                                              const AcDbExtents2d& pageBox);

} // namespace sheetwright
