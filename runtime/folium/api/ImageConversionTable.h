// Turning image files and PDF pages into pixels. A library need not offer this table.
#pragma once

namespace sheetwright::folium {

struct ImageConversionTable {};

} // namespace sheetwright::folium
