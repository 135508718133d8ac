#include "runtime/cad/typeset/fonts/GlyphRow.h"

#include "formats/text/TextCodes.h"
#include "runtime/system/Text.h"

#include <cmath>

namespace sheetwright::typeset {

GlyphRow::GlyphRow(const Font& font, std::u16string_view text, bool raw, double tracking)
    : font_(font), tracking_(tracking) {
    entries_.reserve(text.size());
    std::uint32_t lines = 0;
    while (!text.empty()) {
        const DecodedCodePoint decoded = decodeCodePoint(text, raw, font.source().bigShapes);
        lines ^= decoded.toggledLine;
        if (decoded.codePoint != 0)
            add(decoded.codePoint, lines);
        text.remove_prefix(decoded.length);
    }
}

GlyphRow::GlyphRow(const Font& font, std::u32string_view characters, double tracking)
    : font_(font), tracking_(tracking) {
    entries_.reserve(characters.size());
    for (const char32_t character : characters)
        add(character, 0);
}

void GlyphRow::add(char32_t character, std::uint32_t lines) {
    const Glyph& glyph = font_.glyphOf(character);
    entries_.push_back({character, &glyph, advance_, lines});
    lines_ |= lines;
    needsOtherFonts_ |= glyph.font != &font_;
    if (glyph.ink.isValid()) {
        const AcGeVector2d shift =
            font_.isVertical() ? AcGeVector2d(0, -advance_) : AcGeVector2d(advance_, 0);
        ink_.addExt({glyph.ink.minPoint() + shift, glyph.ink.maxPoint() + shift});
    }
    advance_ += glyph.advance * tracking_;
}

AcDbExtents2d GlyphRow::inkWithLines(const AcGiTextStyle& style) const {
    AcDbExtents2d box = ink_;
    if (font_.isVertical())
        return box;
    const auto addLineAt = [&](double y) { box.addExt({{0, y}, {advance_, y}}); };
    if (style.underlined || (lines_ & kUnderline) != 0)
        addLineAt(-font_.descent());
    if (style.overlined || (lines_ & kOverline) != 0)
        addLineAt(1 + font_.descent());
    return box;
}

Fragment GlyphRow::startFragment(const Entry& first, const AcGiTextStyle& style,
                                 const AcGePoint2d& start) const {
    Fragment fragment{.style = style, .position = start};
    fragment.style.trackingPercent = tracking_;
    fragment.style.underlined |= (first.lines & kUnderline) != 0;
    fragment.style.overlined |= (first.lines & kOverline) != 0;
    fragment.style.strikethrough |= (first.lines & kStrikeThrough) != 0;
    if (font_.isVertical())
        fragment.position.y -= first.offset * style.textSize;
    else
        fragment.position.x += first.offset * style.textSize * style.xScale;

    if (first.glyph->font != &font_) {
        first.glyph->font->nameIn(fragment.style);
        fragment.style.textSize *= first.glyph->size;
    }
    return fragment;
}

void GlyphRow::appendFragments(TypesetText& text, const AcGiTextStyle& style, const AcGePoint2d& start,
                               std::optional<AcCmEntityColor> color) const {
    const Entry* previous = nullptr;
    for (const Entry& entry : entries_) {
        // The text primitive spreads a row by the style's tracking, but a column only by its own advances.
        const bool continues = previous && (tracking_ == 1 || !font_.isVertical()) &&
                               entry.lines == previous->lines && entry.glyph->font == previous->glyph->font &&
                               entry.glyph->size == previous->glyph->size;
        if (!continues) {
            text.fragments.push_back(startFragment(entry, style, start));
            text.fragments.back().color = color;
        }
        appendCodePoint(text.fragments.back().text, entry.character);
        text.fragments.back().advance += entry.glyph->advance * tracking_ * style.textSize * style.xScale;
        previous = &entry;
    }
    text.ink.addExt(sizedInk(inkWithLines(style), style, start));
}

AcDbExtents2d sizedInk(const AcDbExtents2d& ink, const AcGiTextStyle& style, const AcGePoint2d& start) {
    AcDbExtents2d sized;
    if (!ink.isValid())
        return sized;
    const double slant = std::tan(style.obliquingAngle);
    for (const double x : {ink.minPoint().x, ink.maxPoint().x}) {
        for (const double y : {ink.minPoint().y, ink.maxPoint().y})
            sized.addPoint(start + AcGeVector2d(x * style.xScale + y * slant, y) * style.textSize);
    }
    return sized;
}

} // namespace sheetwright::typeset
