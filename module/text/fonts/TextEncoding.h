// The character codes with which a text is shown in its font.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

struct PdfFontRecord;

struct EncodedText {
    std::string codes;
    std::vector<std::size_t> missing; ///< the positions of the characters that the font lacks
};

/// UTF-16 for the hidden-text font, ANSI for a simple font, and glyph ids for a composite one. A face that
/// shows nothing under Unicode is tried through its code pages; with `searchWhenMissing`, so is one that
/// lacks any character.
EncodedText EncodeTextForFont(const PdfFontRecord& record, std::u16string_view text, bool searchWhenMissing);
/// The same into a result that is kept from text to text, whose room serves again.
void EncodeTextForFont(const PdfFontRecord& record, std::u16string_view text, bool searchWhenMissing,
                       EncodedText& encoded);

} // namespace sheetwright
