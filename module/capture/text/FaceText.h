// Text in a face of the font engine, written as real PDF text.
#pragma once

namespace sheetwright {

struct PlacedText;

void DrawFaceText(const PlacedText& text);

} // namespace sheetwright
