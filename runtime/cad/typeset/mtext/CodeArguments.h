// Reads the arguments of the inline codes of multiline text. Each function takes what it reads off the
// front of the text.
#pragma once

#include "runtime/cad/typeset/mtext/FormattedText.h"

#include <optional>
#include <string_view>

namespace sheetwright::typeset {

bool takePrefix(std::u16string_view& text, char16_t character);

/// Everything before the separator, which is dropped; all of the text when there is none.
std::u16string_view takeUpTo(std::u16string_view& text, char16_t separator);

std::optional<double> takeNumber(std::u16string_view& text);

/// The style with the font of a code such as "Arial|b1|i0|c0|p34" or "romans.shx,gbcbig.shx|c134".
AcGiTextStyle withFont(AcGiTextStyle style, std::u16string_view argument);

/// Applies a code such as "i-3,l3,qj,t3,r20", whose lengths are multiples of `unit`.
void applyParagraphCode(ParagraphFormat& format, std::u16string_view argument, double unit);

} // namespace sheetwright::typeset
