// A font as the layout sees it, be it a pair of shape fonts or a face. Lengths are for a text height of 1.
#pragma once

#include "runtime/cad/geometry/AcDbExtents.h"

#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <unordered_map>

namespace sheetwright {
class Face;
class FontCacheEntry;
struct AcGiTextStyle;
} // namespace sheetwright

namespace sheetwright::typeset {

class Font;

/// A character, in the font that will draw it.
struct Glyph {
    const Font* font = nullptr; ///< another than the one that was asked, if that lacks the character
    double size = 1;            ///< the text height to give to `font`
    double advance = 0;         ///< to the right, or downwards in a vertical font
    double reach = 0;           ///< how much of the advance counts at the end of a line
    AcDbExtents2d ink;
};

/// Characters that fill a square, and between any two of which a line may end.
bool isIdeograph(char32_t character);

class Font {
public:
    struct Source {
        std::u16string name; ///< for messages
        const FontCacheEntry* shapes = nullptr;
        const FontCacheEntry* bigShapes = nullptr;
        const Face* face = nullptr;
        bool bold = false;
        bool italic = false;
        bool vertical = false;
        double widthFactor = 1; ///< gives text the length that it has in the face that was asked for
        bool isStandIn = false; ///< its widths are not those that the drawing was made with
    };

    explicit Font(Source source) : source_(std::move(source)) {}
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const Source& source() const { return source_; }
    bool isVertical() const { return source_.vertical; }
    double descent() const;

    /// Measures the character's glyph when first asked, on the thread that owns the drawing.
    const Glyph& glyphOf(char32_t character) const;

    /// The glyph of one of the first characters when it is the font's own and was measured already; null
    /// otherwise. Any thread may ask, while the owning thread measures others.
    const Glyph* measuredOwnGlyph(char32_t character) const;

    /// Makes a style name this font, which is a face.
    void nameIn(AcGiTextStyle& style) const;

    /// Where a face's outline has its origin, from the pen. In a column, it hangs from the middle of its top.
    AcGePoint2d outlineOrigin(char32_t character) const;

private:
    Glyph findGlyph(char32_t character) const;
    std::optional<Glyph> measureShape(char32_t character) const;
    Glyph measureOutline(char32_t character) const;
    Glyph borrowGlyph(char32_t character, const Face& lender) const;

    /// Once its flag is set, a glyph stays as it is.
    struct FirstGlyph {
        Glyph glyph;
        std::atomic<bool> isMeasured = false;
    };

    Source source_;
    mutable std::array<FirstGlyph, 256> firstGlyphs_;
    mutable std::unordered_map<char32_t, Glyph> otherGlyphs_;
};

} // namespace sheetwright::typeset
