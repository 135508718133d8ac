// Selecting entities in the current viewport.
#pragma once

#include "runtime/cad/geometry/AcGePoint3d.h"
#include "runtime/cad/rx/AcDbObjectId.h"

namespace sheetwright {

/// What the current viewport shows inside or across the window between two corners, which are world points.
/// The topmost entity comes first. Entities are judged by their extents, so some that only come near are
/// selected too.
AcDbObjectIdArray acedSelectCrossing(const AcGePoint3d& corner, const AcGePoint3d& otherCorner);

} // namespace sheetwright
