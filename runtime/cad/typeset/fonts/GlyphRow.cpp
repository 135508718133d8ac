/*
 * Turns characters into a measured row and then into fragments that can be drawn. Characters are
 * first set one after another at the advances of their single glyphs. If one of them needs
 * shaping, the horizontal row is split into runs of one direction, measured again by its faces and
 * put in visual order, which replaces the first offsets, length and ink. Lengths stay at a text
 * height of 1 until a style is applied, when the fragments are cut. A row points to glyphs that
 * its fonts own, so it must not outlive them.
 */
#include "runtime/cad/typeset/fonts/GlyphRow.h"

#include "formats/text/TextCodes.h"
#include "runtime/engines/faces/Shaping.h"
#include "runtime/system/Text.h"
#include "runtime/system/TextDirection.h"

#include <algorithm>
#include <cmath>

namespace sheetwright::typeset {

namespace {

/// Hands each character that the codes of single-line text come to, and the lines switched on by then, to
/// `use`, until it returns false.
template <class Use>
bool everyCharacter(std::u16string_view text, bool raw, const Font& font, Use use) {
    std::uint32_t lines = 0;
    while (!text.empty()) {
        const DecodedCodePoint decoded = decodeCodePoint(text, raw, font.source().bigShapes);
        // Each code flips its line, so the second underline code ends what the first began. The
        // flip comes before the character is handed on, and counts even where the code point is 0
        // and nothing is handed on.
        lines ^= decoded.toggledLine;
        if (decoded.codePoint != 0 && !use(decoded.codePoint, lines))
            return false;
        text.remove_prefix(decoded.length);
    }
    return true;
}

} // namespace

GlyphRow::GlyphRow(const Font& font, std::u16string_view text, bool raw, double tracking)
    : GlyphRow(font, tracking) {
    entries_.reserve(text.size());
    everyCharacter(text, raw, font, [this](char32_t character, std::uint32_t lines) {
        add(character, font_.glyphOf(character), lines);
        return true;
    });
    shapeAndOrder();
}

std::optional<GlyphRow> GlyphRow::ofMeasuredOwnGlyphs(const Font& font, std::u16string_view text, bool raw) {
    GlyphRow row(font, 1);
    row.entries_.reserve(text.size());
    // This stops at the first character without a measured glyph, and does not fall back on
    // `glyphOf`, which would write to the font's store. Characters from 256 up therefore yield no
    // row.
    const bool isMeasured = everyCharacter(text, raw, font, [&row](char32_t character, std::uint32_t lines) {
        const Glyph* glyph = row.font_.measuredOwnGlyph(character);
        if (glyph)
            row.add(character, *glyph, lines);
        return glyph != nullptr;
    });
    if (!isMeasured)
        return std::nullopt;
    row.shapeAndOrder();
    return row;
}

GlyphRow::GlyphRow(const Font& font, std::u32string_view characters, double tracking)
    : GlyphRow(font, tracking) {
    entries_.reserve(characters.size());
    for (const char32_t character : characters)
        add(character, font_.glyphOf(character), 0);
    shapeAndOrder();
}

void GlyphRow::add(char32_t character, const Glyph& glyph, std::uint32_t lines) {
    // The entry keeps the advance without tracking, while the pen moves on with it. Two characters
    // of advance 0.8 at a tracking of 1.5 get the offsets 0 and 1.2, and leave the pen at 2.4.
    entries_.push_back({character, &glyph, advance_, lines, glyph.advance});
    lines_ |= lines;
    needsOtherFonts_ |= glyph.font != &font_;
    if (glyph.ink.isValid()) {
        const AcGeVector2d shift =
            font_.isVertical() ? AcGeVector2d(0, -advance_) : AcGeVector2d(advance_, 0);
        ink_.addExt({glyph.ink.minPoint() + shift, glyph.ink.maxPoint() + shift});
    }
    advance_ += glyph.advance * tracking_;
}

namespace {

std::u32string charactersOf(std::span<const GlyphRow::Entry> entries) {
    std::u32string characters;
    characters.reserve(entries.size());
    for (const GlyphRow::Entry& entry : entries)
        characters += entry.character;
    return characters;
}

} // namespace

void GlyphRow::shapeAndOrder() {
    if (font_.isVertical() ||
        !std::ranges::any_of(entries_, [](const Entry& e) { return needsShaping(e.character); }))
        return;
    // The runs index the characters as typed, so shaping has to come before the entries are
    // reordered. `orderRuns` also needs the shaped advances to place them.
    const std::vector<DirectionalRun> runs = visualRuns(charactersOf(entries_));
    shapeRuns(entries_, runs);
    orderRuns(runs);
}

std::vector<double> GlyphRow::shapedAdvances(const Font& font, std::u32string_view characters) {
    std::vector<Entry> entries;
    entries.reserve(characters.size());
    for (const char32_t character : characters) {
        const Glyph& glyph = font.glyphOf(character);
        entries.push_back({character, &glyph, 0, 0, glyph.advance});
    }
    // The entries are shaped but not reordered, so each advance still belongs to the character at
    // the same index. Their offsets are not used, and no tracking is applied.
    shapeRuns(entries, visualRuns(characters));
    std::vector<double> advances;
    advances.reserve(entries.size());
    for (const Entry& entry : entries)
        advances.push_back(entry.advance);
    return advances;
}

/// Characters side by side in one face and one direction are shaped together, as the text primitive shapes
/// them, and each takes its share of their length.
void GlyphRow::shapeRuns(std::span<Entry> entries, std::span<const DirectionalRun> runs) {
    for (const DirectionalRun& run : runs)
        shapeInFaces(entries.subspan(run.begin, run.end - run.begin), run.rightToLeft);
}

void GlyphRow::shapeInFaces(std::span<Entry> entries, bool rightToLeft) {
    const auto sameFace = [](const Entry& a, const Entry& b) {
        return a.glyph->font == b.glyph->font && a.glyph->size == b.glyph->size;
    };
    for (auto first = entries.begin(); first != entries.end();) {
        const auto end =
            std::find_if_not(first, entries.end(), [&](const Entry& e) { return sameFace(e, *first); });
        const Face* face = first->glyph->font->source().face;
        std::u32string characters;
        for (auto entry = first; entry != end; ++entry)
            characters += entry->character;
        // Shape fonts, and stretches in which nothing needs shaping, keep the advances of their
        // single glyphs.
        if (face && anyNeedsShaping(characters)) {
            const std::vector<double> advances =
                advancesOfCharacters(shapeRun(*face, characters, rightToLeft), characters.size());
            // This is the scale of `Font::measureOutline`, times the size of a borrowed glyph. An
            // advance of 0.56 em, with capitals of 0.7 em and a size of 1.05, becomes 0.84.
            const double scale = first->glyph->size / face->metrics().capHeight;
            for (std::size_t i = 0; i < characters.size(); ++i)
                first[static_cast<std::ptrdiff_t>(i)].advance = advances[i] * scale;
        }
        first = end;
    }
}

/// Runs of one direction stand in the order that the bidirectional algorithm gives. Within a run from right
/// to left, the first character is the rightmost.
void GlyphRow::orderRuns(std::span<const DirectionalRun> runs) {
    std::vector<Entry> ordered;
    ordered.reserve(entries_.size());
    double start = 0;
    for (std::size_t index = 0; index < runs.size(); ++index) {
        const DirectionalRun& run = runs[index];
        double length = 0;
        for (std::size_t i = run.begin; i < run.end; ++i)
            length += entries_[i].advance * tracking_;
        // A run from right to left is filled from its right end. If it starts at 2 with advances
        // of 0.5 and 0.7, the pen begins at 3.2 and the offsets are 2.7 and 2.0. The entries keep
        // their typed order, so within such a run the offsets fall.
        double pen = run.rightToLeft ? start + length : start;
        for (std::size_t i = run.begin; i < run.end; ++i) {
            Entry entry = entries_[i];
            const double step = entry.advance * tracking_;
            pen -= run.rightToLeft ? step : 0;
            entry.offset = pen;
            pen += run.rightToLeft ? 0 : step;
            entry.run = static_cast<int>(index);
            entry.rightToLeft = run.rightToLeft;
            ordered.push_back(entry);
        }
        start += length;
    }
    entries_ = std::move(ordered);
    advance_ = start;
    width_ = start;
    // Only when the last run goes from left to right is its last entry the rightmost one, whose
    // gap to a next character can be left out. Otherwise the whole advance counts. `runs` must not
    // be empty here; `shapeAndOrder` calls this only for a row that has characters.
    if (!runs.back().rightToLeft && !entries_.empty())
        width_ -= entries_.back().advance * tracking_ - entries_.back().glyph->reach;
    // From here on `width()` returns the stored width, since the last entry need not be at the
    // right end.
    reordered_ = true;

    // The ink gathered by `add` belongs to the old offsets. Only horizontal rows come here, so
    // each glyph is moved along x alone.
    ink_ = {};
    for (const Entry& entry : entries_)
        if (entry.glyph->ink.isValid())
            ink_.addExt({entry.glyph->ink.minPoint() + AcGeVector2d(entry.offset, 0),
                         entry.glyph->ink.maxPoint() + AcGeVector2d(entry.offset, 0)});
}

AcDbExtents2d GlyphRow::inkWithLines(const AcGiTextStyle& style) const {
    AcDbExtents2d box = ink_;
    if (font_.isVertical())
        return box;
    // A line takes room along the whole row, even if only one entry has it. With a descent of 0.3,
    // the underline is at -0.3 and the overline at 1.3.
    const auto addLineAt = [&](double y) { box.addExt({{0, y}, {advance_, y}}); };
    if (style.underlined || (lines_ & kUnderline) != 0)
        addLineAt(-font_.descent());
    if (style.overlined || (lines_ & kOverline) != 0)
        addLineAt(1 + font_.descent());
    return box;
}

Fragment GlyphRow::startFragment(const Entry& first, const AcGiTextStyle& style,
                                 const AcGePoint2d& start) const {
    // Codes in the text can add lines to those of the style, but not switch the style's own off.
    Fragment fragment{.style = style, .position = start};
    fragment.style.trackingPercent = tracking_;
    fragment.style.underlined |= (first.lines & kUnderline) != 0;
    fragment.style.overlined |= (first.lines & kOverline) != 0;
    fragment.style.strikethrough |= (first.lines & kStrikeThrough) != 0;
    if (font_.isVertical())
        fragment.position.y -= first.offset * style.textSize;
    else
        fragment.position.x += first.offset * style.textSize * style.xScale;

    // A glyph of another font was borrowed from a face, which is what `nameIn` requires. The text
    // size is changed only in the fragment, as offsets in the row are measured at the style's own
    // size.
    if (first.glyph->font != &font_) {
        first.glyph->font->nameIn(fragment.style);
        fragment.style.textSize *= first.glyph->size;
    }
    return fragment;
}

// Neighbours share a fragment while their lines, font, size and run agree. The fragment of a run
// from right to left opens at its first character, the rightmost, and its position moves left with
// each further one: offsets 2.7 and 2.0 leave it at 2.0, at a size and width factor of 1.
void GlyphRow::appendFragments(TypesetText& text, const AcGiTextStyle& style, const AcGePoint2d& start,
                               std::optional<AcCmEntityColor> color) const {
    const Entry* previous = nullptr;
    for (const Entry& entry : entries_) {
        // The text primitive spreads a row by the style's tracking, but a column only by its own advances.
        const bool continues = previous && (tracking_ == 1 || !font_.isVertical()) &&
                               entry.lines == previous->lines && entry.glyph->font == previous->glyph->font &&
                               entry.glyph->size == previous->glyph->size && entry.run == previous->run;
        if (!continues) {
            text.fragments.push_back(startFragment(entry, style, start));
            text.fragments.back().color = color;
        }
        Fragment& fragment = text.fragments.back();
        // The text is collected in typed order also within a run from right to left; only the
        // position follows the page.
        appendCodePoint(fragment.text, entry.character);
        fragment.advance += entry.advance * tracking_ * style.textSize * style.xScale;
        // A fragment from right to left starts at its last character.
        if (entry.rightToLeft)
            fragment.position.x =
                std::min(fragment.position.x, start.x + entry.offset * style.textSize * style.xScale);
        previous = &entry;
    }
    text.ink.addExt(sizedInk(inkWithLines(style), style, start));
}

AcDbExtents2d sizedInk(const AcDbExtents2d& ink, const AcGiTextStyle& style, const AcGePoint2d& start) {
    AcDbExtents2d sized;
    if (!ink.isValid())
        return sized;
    // Slant moves a point sideways by its height, to the left below the baseline, so all four
    // corners are needed to find the box. Ink from (0, -0.2) to (1, 1), at a slant of 45 degrees,
    // a width factor of 1 and a size of 10, fills x from -2 to 20 and y from -2 to 10, counted
    // from `start`.
    const double slant = std::tan(style.obliquingAngle);
    for (const double x : {ink.minPoint().x, ink.maxPoint().x}) {
        for (const double y : {ink.minPoint().y, ink.maxPoint().y})
            sized.addPoint(start + AcGeVector2d(x * style.xScale + y * slant, y) * style.textSize);
    }
    return sized;
}

} // namespace sheetwright::typeset
