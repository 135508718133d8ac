// From the name of a face to the PDF font in which it is written.
#pragma once

#include "module/platform/engines/FontEngine.h"
#include "runtime/folium/api/ContentObject.h"
#include "runtime/folium/api/Handles.h"

#include <string_view>

namespace sheetwright {

struct PdfFontRecord;

/// Tries the style asked for, then the plainer ones, then the name without its last word, and so on.
/// Notes in the record what the text primitive has to make up for. Empty when nothing is found.
BrikStringAtom FindPostScriptFontName(PdfFontRecord& record, const FontSetRef& fontSet,
                                      std::u16string_view name, bool bold, bool italic);

/// From a Windows character set.
TyphScript ScriptFromCharset(int charset);

struct CreatedPdfFont {
    folium::Ref<folium::Font> font; ///< null when the library cannot make one
    bool composite = false;
};

/// A composite font with that CMap, if one is wanted and the face allows it; else a simple one.
CreatedPdfFont CreatePdfFont(folium::ObjectDoc* doc, const FontDictRef& dict, folium::Atom cmap,
                             bool wantComposite = true);

/// Sets the character collection of a CID font, or of the descendants of a composite one.
void SetCidSystemInfo(folium::Object font, std::string_view registry, std::string_view ordering,
                      int supplement);

/// Fills the record's `glyphBox` and `capScale`.
void ComputeCapScale(PdfFontRecord& record);

/// Writes what depends on the glyphs that were shown. After this the font is complete.
void FinalizeContentObject(folium::Font* font);

} // namespace sheetwright
