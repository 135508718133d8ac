// The measures and the piece information of a plotted page, worked out from its record.
#pragma once

#include "runtime/folium/api/Handles.h"

namespace sheetwright {

struct PlottedLayoutRecord;

void WritePlottedViewportMeasures(folium::Page* page, const PlottedLayoutRecord& record);
void WritePlottedPagePieceInfo(folium::Page* page, const PlottedLayoutRecord& record);

} // namespace sheetwright
