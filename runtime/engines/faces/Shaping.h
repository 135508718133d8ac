// A run of text in one face, shaped by the face's own tables: its letters joined, combined, reordered and
// kerned as the face asks, and each glyph tied to the characters that it stands for.
#pragma once

#include "runtime/engines/faces/Face.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace sheetwright {

/// Lengths are in ems.
struct ShapedGlyph {
    GlyphId id = kNotdefGlyph;
    std::uint32_t cluster = 0; ///< the first character that it was made from; the next glyph's ends them
    double advance = 0;
    double xOffset = 0;
    double yOffset = 0;
};

/// From left to right on the page; a run from right to left gives its last characters first. A run
/// beyond the bound of its length comes back a glyph to a character, unshaped.
std::vector<ShapedGlyph> shapeRun(const Face& face, std::u32string_view text, bool rightToLeft);

/// The advance of each character of a shaped run: a glyph's counts to the first character it stands for.
std::vector<double> advancesOfCharacters(std::span<const ShapedGlyph> glyphs, std::size_t characters);

} // namespace sheetwright
