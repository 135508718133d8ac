// Measures where the printer really put the model, from the three markers that were plotted last.
#pragma once

#include "runtime/folium/api/ContentObject.h"

namespace sheetwright {

struct PlottedLayoutRecord;

/// Takes the markers out, and corrects the record's `paperToContent` and `plotScale`. Changes nothing when it
/// does not find them.
void CalibratePlottedPage(folium::Content* content, PlottedLayoutRecord& record);

} // namespace sheetwright
