// Text in a shape font: strokes, with the same characters laid invisibly over them.
#pragma once

namespace sheetwright {

struct PlacedText;

/// A text that switches lines on and off itself does not get those of its style.
void DrawStrokeText(const PlacedText& text, bool hasLineSwitches);

} // namespace sheetwright
