// Gives each view of the layout that is to be plotted its marker context.
#pragma once

namespace sheetwright {

struct ConverterState;
struct LayoutPageSetup;
struct PlottedLayoutRecord;

/// With layers requested the views also become wireframes, since a shaded plot does not keep the order of
/// entities.
void BuildViewportContexts(ConverterState& state, PlottedLayoutRecord& record, const LayoutPageSetup& setup);

} // namespace sheetwright
