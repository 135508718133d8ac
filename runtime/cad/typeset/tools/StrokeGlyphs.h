// The glyphs of the stroke font, and the recipe that they are made by. StrokeFont.txt describes its notation.
#pragma once

#include "runtime/cad/geometry/AcGePoint2d.h"

#include <map>
#include <string>
#include <vector>

namespace sheetwright::strokefont {

constexpr int kCapitalHeight = 21;
constexpr int kSmallLetterHeight = 14;
constexpr int kDescent = 7;

using Stroke = std::vector<AcGePoint2d>;

struct StrokeGlyph {
    double advance = 0;
    std::vector<Stroke> strokes;
};

using StrokeGlyphs = std::map<char16_t, StrokeGlyph>;

/// Throws an exception that names the line at fault.
StrokeGlyphs followRecipe(const std::string& recipePath, const std::string& hersheyFolder);

/// The bytes of a Unicode shape font.
std::string compileFont(const StrokeGlyphs& glyphs);

} // namespace sheetwright::strokefont
