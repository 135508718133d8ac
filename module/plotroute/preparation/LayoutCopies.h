// Puts the markers into what a layout shows: model space for all its viewports at once, then the sheet.
#pragma once

namespace sheetwright {

struct ConverterState;
struct PlottedLayoutRecord;

/// Without layers requested there is nothing to mark, apart from the model's calibration.
void PrepareLayoutCopies(ConverterState& state, PlottedLayoutRecord& record);

/// Lets the copies of a sheet's viewports plot instead of the originals.
void ActivateViewportCopies(const PlottedLayoutRecord& record);

} // namespace sheetwright
