// Where things lie on the finished page of a plotted layout.
#pragma once

#include "runtime/folium/api/Numbers.h"

namespace sheetwright {

class AcDbViewport;
struct PlottedLayoutRecord;

/// From the layout's own units, which in the model are its display coordinates.
folium::Matrix LayoutToPage(const PlottedLayoutRecord& record);

/// What may be seen of the drawing.
folium::Rect PrintableRect(const PlottedLayoutRecord& record);

/// In the layout's units.
folium::Rect RectOnSheet(const AcDbViewport& viewport);

} // namespace sheetwright
