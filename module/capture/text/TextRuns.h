// Text in a face for vertical writing. It is cut into runs of characters that stand upright and of those
// that do not, and the upright ones are turned by a quarter, so that the line reads from top to bottom
// once it is turned as a whole.
#pragma once

#include "runtime/folium/api/ContentObject.h"
#include "runtime/folium/api/GraphicsState.h"

#include <string_view>

namespace sheetwright {

struct PdfFontRecord;

struct RunAppearance {
    folium::GraphicsState graphicsState;
    folium::TextState textRunState;
    folium::Matrix matrix;
};

folium::Ref<folium::Element> WriteTextRuns(std::u16string_view characters, const PdfFontRecord& font,
                                           const RunAppearance& appearance);

} // namespace sheetwright
