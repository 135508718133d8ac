// How much of a plane can be seen on a page.
#pragma once

#include "runtime/cad/geometry/AcDbExtents.h"
#include "runtime/cad/geometry/AcGeMatrix3d.h"

#include <optional>

namespace sheetwright {

/// The box around what shows in a box on the page. None for a plane that is seen edge-on or in perspective.
std::optional<AcDbExtents2d> windowInPlane(const AcGeMatrix3d& planeToPage, const AcDbExtents2d& onPage);

} // namespace sheetwright
