// Text in a script whose letters join, combine or move, or that is written from right to left. Each line is
// put in reading order, each of its runs is shaped in the face, and each word is marked with the characters
// that it reads, as they were typed.
#pragma once

#include "module/capture/text/TextRuns.h"

#include <string_view>

namespace sheetwright {

struct PdfFontRecord;

/// Whether the text needs shaping, and the face can do it.
bool ShapesText(std::u16string_view characters, const PdfFontRecord& font);

struct ShapedElement {
    folium::Ref<folium::Element> element;
    bool lacksCharacters = false; ///< some are drawn as the face's missing glyph
};

ShapedElement WriteShapedText(std::u16string_view characters, const PdfFontRecord& font,
                              const RunAppearance& appearance);

} // namespace sheetwright
