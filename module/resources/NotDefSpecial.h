// The two programs of the hidden-text font.
#pragma once

#include <string>
#include <string_view>

namespace sheetwright {

inline constexpr std::string_view kNotDefSpecialName = "NotDefSpecial";

/// The width and the height of its glyph.
inline constexpr int kNotDefSpecialEm = 1000;

// The character collection of a font whose codes have no meaning of their own, as PDF names it.
inline constexpr std::string_view kIdentityRegistry = "Adobe";
inline constexpr std::string_view kIdentityOrdering = "Identity";

/// A CID-keyed CFF font with one glyph, which draws nothing.
std::string NotDefSpecialFontProgram();

/// A ToUnicode CMap that maps every code to the character of the same number.
std::string NotDefSpecialToUnicodeCMap();

} // namespace sheetwright
