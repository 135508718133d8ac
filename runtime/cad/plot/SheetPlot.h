// Draws a layout as it lies in the printer: its own block and, one after the other, what its viewports show.
#pragma once

#include "runtime/cad/plot/page/Surface.h"

namespace sheetwright {
class AcDbLayout;
}

namespace sheetwright::plot {

/// Nothing is cut at the edge of the medium. Stops early when the user cancels.
void plotSheet(const AcDbLayout& layout, Transparency transparency, Surface& page);

} // namespace sheetwright::plot
