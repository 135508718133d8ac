// Draws a layout as it lies in the printer: its own block and, one after the other, what its viewports show.
#pragma once

namespace sheetwright {
class AcDbLayout;
}

namespace sheetwright::plot {

class Surface;

/// Nothing is cut at the edge of the medium. Stops early when the user cancels.
void plotSheet(const AcDbLayout& layout, Surface& page);

} // namespace sheetwright::plot
