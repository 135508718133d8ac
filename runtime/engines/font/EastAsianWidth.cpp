#include "runtime/engines/font/EastAsianWidth.h"

namespace sheetwright::engines {

TyphEastAsianWidth eastAsianWidthOf(char32_t character) {
    using enum TyphEastAsianWidth;
    struct Range {
        char32_t first, last;
        TyphEastAsianWidth width;
    };
    static constexpr Range kRanges[] = {
        {0x1100, 0x115F, Wide},      // Hangul initial consonants
        {0x3000, 0x3000, FullWidth}, // the ideographic space
        {0x2E80, 0xA4CF, Wide},      // radicals, punctuation, kana, ideographs, Yi
        {0xAC00, 0xD7A3, Wide},      // Hangul syllables
        {0xE000, 0xF8FF, Ambiguous}, // private use
        {0xF900, 0xFAFF, Wide},      // compatibility ideographs
        {0xFE10, 0xFE19, Wide},      // vertical forms
        {0xFE30, 0xFE6F, Wide},      // compatibility and small forms
        {0xFF01, 0xFF60, FullWidth}, // Latin
        {0xFFE0, 0xFFE6, FullWidth}, // signs
        {0x20000, 0x3FFFD, Wide},    // further ideographs
    };
    for (const Range& range : kRanges)
        if (character >= range.first && character <= range.last)
            return range.width;
    return Narrow;
}

} // namespace sheetwright::engines
