// Sets a layout up for the PDF printer.
//
// The printer has only standard papers, so the plot is made on the nearest one and moved onto the layout's
// own paper afterwards. It is made at the layout's true scale, since moving it would scale its line weights
// too.
#pragma once

namespace sheetwright {

struct ConverterState;
struct LayoutPageSetup;
struct PlottedLayoutRecord;

/// The layout must be current. Its record gets the page that the set-up describes, and the transforms that
/// lead there.
PlottedLayoutRecord& SetupLayoutForPlotting(ConverterState& state, const LayoutPageSetup& setup);

} // namespace sheetwright
