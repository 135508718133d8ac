// Moves a plot from the printer's paper onto the layout's own.
#pragma once

#include "runtime/folium/api/ContentObject.h"
#include "runtime/folium/api/Handles.h"

namespace sheetwright {

struct PlottedLayoutRecord;

/// Sets the page's size and rotation, maps its content by `contentToPage` and clips it to the printable area.
void PlaceOnFinalPage(folium::Page* page, folium::Content* content, const PlottedLayoutRecord& record);

} // namespace sheetwright
