// Drawings write the symbols of geometric tolerancing as small letters in a font that has them instead.
#pragma once

namespace sheetwright {
struct AcGiTextStyle;
}

namespace sheetwright::typeset {

/// Whether the style names such a font, and that font is not at hand.
bool namesMissingSymbolFont(const AcGiTextStyle& style);

/// The Unicode symbol that the letter stands for there. Any other character stays.
char32_t draftingSymbolOf(char32_t letter);

} // namespace sheetwright::typeset
