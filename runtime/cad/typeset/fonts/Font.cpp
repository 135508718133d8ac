/*
 * Measures characters for the layout and remembers the results. A character is looked for in the
 * font's own face, then in its shape fonts, then in an installed face that can lend it, and the
 * result records which font will draw it. Lengths come out for capitals of height 1, whether they
 * began as ems or as strokes. The first 256 glyphs sit in a fixed array behind atomic flags, so
 * that other threads can read finished ones; the rest are in a map without such a guard.
 */
#include "runtime/cad/typeset/fonts/Font.h"

#include "formats/shx/ShxTextDrawer.h"
#include "runtime/cad/graphics/AcGiTextStyle.h"
#include "runtime/cad/typeset/fonts/FontLibrary.h"
#include "runtime/cad/typeset/fonts/PolylinePen.h"
#include "runtime/engines/faces/FaceCatalog.h"
#include "runtime/engines/faces/Scripts.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Text.h"

#include <fmt/format.h>

namespace sheetwright::typeset {

namespace {

// When a font lacks one of these, `findGlyph` neither borrows it nor warns about it.
bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

/// One for each script, whatever the font that lacks it.
std::string missingCharacterWarning(char32_t character) {
    const std::string script = scriptNameOf(character);
    return script.empty() ? "some characters are in no installed font"
                          : fmt::format("characters of the {} script are in no installed font", script);
}

} // namespace

// The ranges exclude their upper ends, and take in kana, Hangul syllables and full-width forms
// besides Han. `borrowGlyph` sizes all of these alike when a shape font lacks them.
bool isIdeograph(char32_t character) {
    return (character >= 0x2E80 && character < 0xA4D0) || (character >= 0xAC00 && character < 0xD7B0) ||
           (character >= 0xF900 && character < 0xFB00) || (character >= 0xFE30 && character < 0xFE70) ||
           (character >= 0xFF00 && character < 0xFFF0) || (character >= 0x20000 && character < 0x40000);
}

double Font::descent() const {
    // A shape font with 6 units above the baseline and 2 below it gives 0.33. A font with neither
    // shapes nor a face gives 0.
    if (source_.shapes)
        return double(source_.shapes->header().below) / source_.shapes->header().above;
    return source_.face ? -source_.face->metrics().descent / source_.face->metrics().capHeight : 0;
}

const Glyph& Font::glyphOf(char32_t character) const {
    if (character < firstGlyphs_.size()) {
        FirstGlyph& first = firstGlyphs_[character];
        if (!first.isMeasured.load(std::memory_order_acquire)) {
            // The glyph must be complete before the release store, since a reader that sees the
            // flag set reads the glyph without a lock.
            first.glyph = findGlyph(character);
            first.isMeasured.store(true, std::memory_order_release);
        }
        return first.glyph;
    }
    // A new entry has no font, and what `findGlyph` returns always has one, so a null font means
    // not yet measured. References into an unordered_map survive later insertions, which lets rows
    // keep pointers to these glyphs.
    Glyph& glyph = otherGlyphs_[character];
    if (!glyph.font)
        glyph = findGlyph(character);
    return glyph;
}

const Glyph* Font::measuredOwnGlyph(char32_t character) const {
    if (character >= firstGlyphs_.size() ||
        !firstGlyphs_[character].isMeasured.load(std::memory_order_acquire))
        return nullptr;
    const Glyph& glyph = firstGlyphs_[character].glyph;
    return glyph.font == this ? &glyph : nullptr;
}

void Font::nameIn(AcGiTextStyle& style) const {
    const FaceName& name = source_.face->name();
    style.font = {name.family, name.bold, name.italic};
    style.fileName.clear();
    style.bigFontFileName.clear();
}

AcGePoint2d Font::outlineOrigin(char32_t character) const {
    if (!source_.vertical)
        return {};
    constexpr double kVerticalOrigin = 0.88; // ems above the baseline
    const Face& face = *source_.face;
    // With capitals 0.7 em high and a character 1 em wide, the origin lies 0.71 to the left of the
    // pen and 1.26 below it.
    const double scale = 1 / face.metrics().capHeight;
    return {-face.advanceOf(face.glyphOf(character)) / 2 * scale, -kVerticalOrigin * scale};
}

Glyph Font::findGlyph(char32_t character) const {
    if (source_.face && source_.face->hasCharacter(character))
        return measureOutline(character);
    if (const auto glyph = measureShape(character))
        return *glyph;
    if (!isControl(character)) {
        if (const Face* lender = findFaceWithCharacter(character, source_.bold, source_.italic)) {
            warnOnce(fmt::format("font \"{}\" lacks some characters, using \"{}\" for them",
                                 toUtf8(source_.name), toUtf8(lender->name().family)));
            return borrowGlyph(character, *lender);
        }
        warnOnce(missingCharacterWarning(character));
        // A shape font has no missing glyph, so the box of a face that stands in for it shows the character.
        if (const Face* lender =
                source_.face ? nullptr : findFaceWithCharacter(U' ', source_.bold, source_.italic))
            return borrowGlyph(character, *lender);
    }
    // Control characters that the font lacks end here, as does whatever no face could lend. In a
    // shape font they become an empty glyph without width, whose font is still set so that it
    // counts as measured.
    return source_.face ? measureOutline(character) : Glyph{.font = this};
}

std::optional<Glyph> Font::measureShape(char32_t character) const {
    if (!source_.shapes || character > 0xFFFF)
        return std::nullopt;
    ShxTextDrawer drawer(source_.shapes, source_.bigShapes);
    const auto unit = static_cast<char16_t>(character);
    const ShxShape shape = drawer.findCharacter({&unit, 1});
    if (shape.empty())
        return std::nullopt;

    Glyph glyph{.font = this};
    constexpr double kDeviation = 0.005;
    PolylinePen pen(kDeviation, [&](std::span<const AcGePoint3d> stroke) {
        for (const AcGePoint3d& point : stroke)
            glyph.ink.addPoint(point.xy());
    });
    drawer.drawShape(shape, pen, source_.vertical);
    pen.moveTo(drawer.position);

    // A column runs downwards, so y falls, and the sign is turned to keep the advance positive.
    glyph.advance = source_.vertical ? -drawer.position.y : drawer.position.x;
    // A shape's advance includes the gap to the next character, which the last one does not need.
    glyph.reach = !glyph.ink.isValid() ? glyph.advance
                  : source_.vertical   ? -glyph.ink.minPoint().y
                                       : glyph.ink.maxPoint().x;
    return glyph;
}

Glyph Font::measureOutline(char32_t character) const {
    const Face& face = *source_.face;
    const GlyphId id = face.glyphOf(character);
    const double scale = 1 / face.metrics().capHeight;
    // A column steps by one em whatever the character's width: 1.43 when capitals are 0.7 em high.
    const double advance = (source_.vertical ? 1 : face.advanceOf(id)) * scale;
    Glyph glyph{.font = this, .advance = advance, .reach = advance};

    if (const GlyphBox box = face.boxOf(id); !box.isEmpty()) {
        const AcGePoint2d origin = outlineOrigin(character);
        glyph.ink = {origin + AcGeVector2d(box.xMin, box.yMin) * scale,
                     origin + AcGeVector2d(box.xMax, box.yMax) * scale};
    }
    return glyph;
}

Glyph Font::borrowGlyph(char32_t character, const Face& lender) const {

    // Faces are mixed at one size in ems. The ideographs of big fonts are as large as a capital is high.
    const double capHeight = lender.metrics().capHeight;
    // With capitals of 0.7 em here and 0.75 em in the lender, the size is 1.07, and the em is 1.43
    // in both faces. For an ideograph in a shape font, the size makes the em itself 1.
    const double size = source_.face             ? capHeight / source_.face->metrics().capHeight
                        : isIdeograph(character) ? capHeight
                                                 : 1;
    Glyph glyph = fontOf(lender, source_.vertical).measureOutline(character);
    glyph.size = size;
    glyph.advance *= size;
    glyph.reach *= size;
    if (glyph.ink.isValid()) {
        glyph.ink = {AcGePoint2d() + glyph.ink.minPoint().asVector() * size,
                     AcGePoint2d() + glyph.ink.maxPoint().asVector() * size};
    }
    return glyph;
}

} // namespace sheetwright::typeset
