// Which part of a layout is plotted.
#pragma once

#include "runtime/cad/geometry/AcDbExtents.h"

namespace sheetwright {

class AcDbLayout;
struct LayoutPageSetup;

/// The area, in display coordinates, that the layout's plot type names. When the model layout plots a
/// named view, that view becomes the set-up's `activeViewportId`.
AcDbExtents2d ComputePlotArea(LayoutPageSetup& setup, const AcDbLayout& layout);

} // namespace sheetwright
