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
    double tracking = 1; ///< a factor on the advance of each character
};

/// Whether readers of the page find the words of text on the matrix from its glyphs alone. They do not where
/// its baseline is turned off the page's axes, or where it is mirrored.
bool ReadsFromItsGlyphs(const folium::Matrix& matrix);

/// Adds the characters to the text element word by word, each marked with the word that it reads, and the
/// spaces between the words as runs of their own. Where tracking moves the characters apart or together, each
/// is a run of its own.
void AddSpelledOutWords(folium::Element* element, std::u16string_view characters, const PdfFontRecord& font,
                        const RunAppearance& appearance);

folium::Ref<folium::Element> WriteTextRuns(std::u16string_view characters, const PdfFontRecord& font,
                                           const RunAppearance& appearance);

} // namespace sheetwright
