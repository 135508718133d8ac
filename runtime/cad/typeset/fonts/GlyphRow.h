// Characters of one format side by side: measured as their faces shape them, put in reading order, and cut
// into fragments where the font or the direction changes.
#pragma once

#include "runtime/cad/typeset/TypesetText.h"
#include "runtime/cad/typeset/fonts/Font.h"
#include "runtime/system/TextDirection.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace sheetwright::typeset {

/// Its lengths are for a text height and a width factor of 1.
class GlyphRow {
public:
    /// Reads the codes of single-line text; only the escapes, if the text is raw. Tracking is a factor on
    /// each character's advance.
    GlyphRow(const Font& font, std::u16string_view text, bool raw, double tracking = 1);

    /// The row of a text for each character of which the font has a glyph of its own, measured already;
    /// none for any other text. Any thread may make it, while the owning thread measures other glyphs.
    static std::optional<GlyphRow> ofMeasuredOwnGlyphs(const Font& font, std::u16string_view text, bool raw);

    /// Takes characters as they are. Tracking is a factor on each one's advance.
    GlyphRow(const Font& font, std::u32string_view characters, double tracking = 1);

    /// What each character advances, in the order typed, where the faces shape them.
    static std::vector<double> shapedAdvances(const Font& font, std::u32string_view characters);

    struct Entry {
        char32_t character;
        const Glyph* glyph;
        double offset;       ///< from the row's start to the left of the character, on the page
        std::uint32_t lines; ///< the `TextLine`s that codes in the text have switched on
        double advance = 0;  ///< the glyph's, or its share of what the face shaped
        int run = 0;         ///< characters of different runs of one direction never share a fragment
        bool rightToLeft = false;
    };

    const Font& font() const { return font_; }
    const std::vector<Entry>& entries() const { return entries_; }
    double advance() const { return advance_; }
    double width() const {
        return reordered_         ? width_
               : entries_.empty() ? 0
                                  : entries_.back().offset + entries_.back().glyph->reach;
    }
    const AcDbExtents2d& ink() const { return ink_; }
    /// The ink, and the room taken by the lines that the text's codes or the style ask for.
    AcDbExtents2d inkWithLines(const AcGiTextStyle& style) const;
    bool needsOtherFonts() const { return needsOtherFonts_; }

    /// Adds the row, as raw fragments, with the size and the lines of the style.
    void appendFragments(TypesetText& text, const AcGiTextStyle& style, const AcGePoint2d& start,
                         std::optional<AcCmEntityColor> color) const;

private:
    GlyphRow(const Font& font, double tracking) : font_(font), tracking_(tracking) {}

    void add(char32_t character, const Glyph& glyph, std::uint32_t lines);
    /// For characters that their faces shape, or that are not all written from left to right.
    void shapeAndOrder();
    static void shapeRuns(std::span<Entry> entries, std::span<const DirectionalRun> runs);
    static void shapeInFaces(std::span<Entry> entries, bool rightToLeft);
    void orderRuns(std::span<const DirectionalRun> runs);
    Fragment startFragment(const Entry& first, const AcGiTextStyle& style, const AcGePoint2d& start) const;

    const Font& font_;
    double tracking_ = 1;
    std::vector<Entry> entries_;
    double advance_ = 0;
    AcDbExtents2d ink_;
    std::uint32_t lines_ = 0; ///< those that any entry has
    bool needsOtherFonts_ = false;
    bool reordered_ = false;
    double width_ = 0;
};

/// The box that the ink of a row fills at a style's size and slant, when the row begins at `start`.
AcDbExtents2d sizedInk(const AcDbExtents2d& ink, const AcGiTextStyle& style, const AcGePoint2d& start);

} // namespace sheetwright::typeset
