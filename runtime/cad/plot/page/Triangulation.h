// Cuts an area into triangles whose corners are the area's own, so that neighbours share them exactly.
#pragma once

#include "runtime/cad/plot/page/Surface.h"

#include <array>
#include <optional>

namespace sheetwright::plot {

using Triangle = std::array<AcGePoint3d, 3>;

/// The area is what an odd number of the rings surround. The triangles run counter-clockwise, and within one
/// part of the area each shares a side with an earlier one. None when rings cross or touch, or have too many
/// corners.
std::optional<std::vector<Triangle>> triangulate(Rings rings);

} // namespace sheetwright::plot
