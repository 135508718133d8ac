// Makes the text of a plotted page searchable: goes through what each view shows, and writes its texts once
// more, invisibly.
#pragma once

namespace sheetwright {

struct HiddenTextPage;
struct PlottedLayoutRecord;

/// The layers must still be as they were for the plot.
void AddHiddenText(const HiddenTextPage& target, const PlottedLayoutRecord& record);

} // namespace sheetwright
