// An order on colours, for caches whose keys hold a graphics state. It means nothing beyond making equal
// colours equal keys.
#pragma once

#include "runtime/folium/api/GraphicsState.h"

#include <compare>

namespace sheetwright {

/// By the family of the colour space, then by the components that count in it.
std::strong_ordering CompareColorValues(const folium::Color& x, const folium::Color& y);

/// By the fill colour, then by the stroke colour. A state that sets a colour comes before one that does not.
std::strong_ordering CompareFillStrokeColors(const folium::GraphicsState& a, const folium::GraphicsState& b);

} // namespace sheetwright
