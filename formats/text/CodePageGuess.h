// Shape fonts from before Unicode are indexed by a code page, and do not say by which. These searches
// find out, and begin the next time with the page that served last.
#pragma once

#include "runtime/system/CodePage.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace sheetwright {

class FontCacheEntry;

/// Forgets what earlier drawings taught, and starts from this drawing's code page.
void ResetCodePageGuesses(CodePage drawingCodePage);

/// The double-byte page that the digit of a \M+ escape names.
std::optional<CodePage> CodePageFromDigit(char16_t digit);

/// The half-width and full-width forms.
constexpr bool IsWidthFormChar(char16_t character) {
    return (character & 0xFF00) == 0xFF00;
}

/// The code under which a big font has a character.
std::optional<std::uint16_t> findDoubleByteCode(char16_t character, const FontCacheEntry& bigFont);

/// What a code of a big font most likely stands for; U+FFFD when no page knows it.
char16_t characterOfDoubleByteCode(std::uint16_t code);

/// The code under which a font has the first character of a text. Where code pages disagree, the
/// characters after it vote.
std::optional<std::uint16_t> guessCodePage(std::u16string_view text, const FontCacheEntry& font);

} // namespace sheetwright
