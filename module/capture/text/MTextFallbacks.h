// What one run of a face cannot show is handed to the host as a multiline text, which comes back in pieces
// that it can.
#pragma once

#include <string>

namespace sheetwright {

struct PlacedText;

/// For a text that switches lines on and off.
void DrawControlCodesViaMText(const PlacedText& text);

/// For a text with characters that its face lacks. False, and nothing is drawn, for the pieces that come
/// back.
bool DrawTextViaMText(const PlacedText& text);

/// A name that no earlier call in this process gave.
std::u16string MakeTextStyleName();

} // namespace sheetwright
