// Text that is drawn as strokes is written a second time in a font that shows nothing, so that it can be
// searched and copied. Its codes are UTF-16 units, high byte first, and every character is one em square.
#pragma once

#include "runtime/folium/api/ContentObject.h"
#include "runtime/folium/api/Handles.h"

namespace sheetwright {

/// Null after an error of the library; the document then gets no hidden text.
folium::Ref<folium::Font> CreateNotDefSpecialFont(folium::Document* document);

} // namespace sheetwright
