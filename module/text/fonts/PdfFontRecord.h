// The font in which the texts of one style are written, for the rest of a conversion: either a shape font,
// drawn as strokes under hidden text, or a face of the font engine, written as real text.
#pragma once

#include "formats/shx/ShxTextDrawer.h"
#include "module/platform/engines/FontEngine.h"
#include "runtime/folium/api/ContentObject.h"

namespace sheetwright {

enum class PdfFontKind { None, Shx, FontEngine };

struct PdfFontRecord {
    PdfFontKind kind = PdfFontKind::None;

    /// Null when no text can be written. For a shape font it is the conversion's hidden-text font.
    folium::Ref<folium::Font> pdfFont;

    ShxTextDrawer shxDrawer{nullptr, nullptr};

    FontDictRef fontDict;
    bool composite = true; ///< the codes are glyph ids, not ANSI characters

    /// The face lacks the style that was asked for, and the text primitive imitates it.
    bool syntheticItalic = false;
    bool syntheticBold = false;

    /// The face's name began with "@": its wide characters are turned, to be read from top to bottom.
    bool verticalFace = false;
    folium::Ref<folium::Font> verticalPdfFont;

    /// Of the letter A, in thousandths of an em, and the factor from a text's height to its font size.
    TyphBox glyphBox;
    double capScale = 1;
};

} // namespace sheetwright
