/*
 * Writes ToUnicode CMaps in two steps: the mapping lines are built first, then cmapOf puts them in
 * sections between a fixed prologue and ending. One map has a line for each glyph used, the other
 * covers all two-byte codes with ranges that map to themselves.
 */
#include "runtime/folium/fonts/ToUnicode.h"

#include "runtime/system/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace sheetwright::folium {
namespace {

// The CMap format allows no more entries than this between a begin and an end operator. The 256
// lines of the identity map therefore become sections of 100, 100 and 56.
constexpr std::size_t kLongestSection = 100;

/// `kind` is "bfchar" or "bfrange".
std::string cmapOf(std::string_view kind, std::span<const std::string> lines) {
    std::string cmap = "/CIDInit /ProcSet findresource begin\n"
                       "12 dict begin\n"
                       "begincmap\n"
                       "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                       "/CMapName /Adobe-Identity-UCS def\n"
                       "/CMapType 2 def\n"
                       "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    while (!lines.empty()) {
        const auto section = lines.first(std::min(lines.size(), kLongestSection));
        cmap += fmt::format("{0} begin{1}\n{2}\nend{1}\n", section.size(), kind, fmt::join(section, "\n"));
        lines = lines.subspan(section.size());
    }
    return cmap + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

} // namespace

std::string toUnicodeCMap(const Face& face, std::span<const GlyphId> glyphs, const GlyphReadings& readings) {
    std::vector<std::string> lines;
    for (const GlyphId glyph : glyphs) {
        const char32_t character = face.characterOf(glyph);
        const auto reading = readings.find(glyph);
        std::u16string text;
        // The face's own character takes precedence, and a reading counts only where there is
        // none. With neither, the code maps to the replacement character, so each glyph still has
        // its line.
        if (character == 0 && reading != readings.end())
            text = reading->second;
        else
            appendCodePoint(text, character != 0 ? character : kReplacementCharacter);
        // Widened to plain integers, because fmt does not format char16_t as hexadecimal. A glyph
        // 5 that reads as "fi" gives <0005> <00660069>, and a character beyond U+FFFF gives its
        // two surrogates.
        const std::vector<unsigned> units(text.begin(), text.end());
        lines.push_back(fmt::format("<{:04X}> <{:04X}>", glyph, fmt::join(units, "")));
    }
    return cmapOf("bfchar", lines);
}

std::string identityToUnicodeCMap() {
    // The codes of a range may differ only in their last byte.
    std::vector<std::string> lines;
    // One range for each high byte: 0x4E gives <4E00> <4EFF> <4E00>.
    for (int high = 0; high <= 0xFF; ++high)
        lines.push_back(fmt::format("<{0:02X}00> <{0:02X}FF> <{0:02X}00>", high));
    return cmapOf("bfrange", lines);
}

} // namespace sheetwright::folium
