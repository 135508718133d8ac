// The look-ups of ShxTextDrawer: from a character of a text to a shape of one of its two fonts.
#include "formats/shx/ShxTextDrawer.h"
#include "formats/text/CodePageGuess.h"

#include <array>

namespace sheetwright {

namespace {

constexpr char16_t kLastSingleByte = 0xFF;

/// Fonts from before Unicode keep the three drafting signs under codes of their own.
struct DraftingSign {
    char16_t character;
    std::array<std::uint16_t, 2> ownCodes;
};

constexpr std::array<DraftingSign, 3> kDraftingSigns{{
    {kDegreeSign, {256, 127}},
    {kPlusMinusSign, {257, 128}},
    {kDiameterLetter, {258, 129}},
}};

/// Full-width forms give ASCII, half-width katakana their single-byte codes.
std::uint16_t codeOfWidthForm(char16_t character) {
    const std::uint16_t low = character & 0xFF;
    return low < 0x5F ? low + 0x20 : low > 0x60 ? low + 0x40 : low;
}

} // namespace

ShxShape ShxTextDrawer::findIn(bool bigFont, std::uint16_t code) {
    const FontCacheEntry* font = bigFont ? bigFont_ : normalFont_;
    if (!font)
        return {};
    usingBigFont_ = bigFont;
    return font->findShape(code);
}

ShxShape ShxTextDrawer::findGlyphNormalFirst(std::uint16_t code) {
    const ShxShape shape = findIn(false, code);
    return shape.empty() ? findIn(true, code) : shape;
}

ShxShape ShxTextDrawer::findGlyphBigFirst(std::uint16_t code) {
    const ShxShape shape = findIn(true, code);
    return shape.empty() ? findIn(false, code) : shape;
}

ShxShape ShxTextDrawer::findDraftingSign(char16_t sign) {
    if (sign == kDiameterSign || sign == kDiameterLetter) {
        for (const char16_t code : {kDiameterSign, kDiameterLetter}) {
            if (const ShxShape shape = findGlyphNormalFirst(code); !shape.empty())
                return shape;
        }
        sign = kDiameterLetter;
    }
    if (!normalFont_ || normalFont_->kind() != ShxFontKind::kShapes)
        return {};
    for (const DraftingSign& known : kDraftingSigns) {
        for (const std::uint16_t code : known.ownCodes) {
            if (known.character == sign && !normalFont_->findShape(code).empty())
                return findIn(false, code);
        }
    }
    return {};
}

ShxShape ShxTextDrawer::findCharacter(std::u16string_view text) {
    const char16_t character = text.front();
    if (character == u' ')
        return findGlyphBigFirst(character);

    // A big font's codes above 255 are not Unicode: under the character's own it holds another one.
    ShxShape shape =
        character <= kLastSingleByte ? findGlyphNormalFirst(character) : findIn(false, character);
    if (shape.empty())
        shape = findDraftingSign(character);
    if (!shape.empty() || character <= kLastSingleByte)
        return shape;

    const auto [searched, isNew] = searchedCharacters_.try_emplace(character);
    if (isNew)
        searched->second = searchCodePages(text);
    return findIn(searched->second.inBigFont, searched->second.code);
}

ShxTextDrawer::GlyphPlace ShxTextDrawer::searchCodePages(std::u16string_view text) {
    const char16_t character = text.front();
    if (bigFont_) {
        if (IsWidthFormChar(character) && !findGlyphBigFirst(codeOfWidthForm(character)).empty())
            return {codeOfWidthForm(character), usingBigFont_};
        return findGlyphThroughCodePages(character);
    }
    // What a Unicode font does not have under a character's own code, it does not have.
    if (!normalFont_ || normalFont_->kind() == ShxFontKind::kUnifont)
        return {};
    return {guessCodePage(text, *normalFont_).value_or(0), false};
}

ShxTextDrawer::GlyphPlace ShxTextDrawer::findGlyphThroughCodePages(char16_t character) {
    if (bigFont_->kind() == ShxFontKind::kUnifont)
        return {character, true};
    return {findDoubleByteCode(character, *bigFont_).value_or(0), true};
}

ShxTextDrawer::Step ShxTextDrawer::nextStep(std::u16string_view text, bool raw) {
    const TextUnit unit = nextTextUnit(text, raw, bigFont_);
    Step step{.length = unit.length, .toggledLine = unit.toggledLine};

    if (unit.doubleByteCode != 0)
        step.shape = findIn(true, unit.doubleByteCode);
    if (!step.shape.empty() || (unit.character == 0 && unit.doubleByteCode == 0))
        return step;

    if (unit.character == 0) {
        step.length = 1; // an escape that means nothing is shown as it was typed
        step.shape = findCharacter(text);
    } else if (unit.kind == TextUnit::Kind::Diameter) {
        step.shape = findDraftingSign(kDiameterSign);
    } else if (unit.kind == TextUnit::Kind::Numbered) {
        step.shape = findGlyphNormalFirst(unit.character);
    } else {
        step.shape = findCharacter(unit.length == 1 ? text : std::u16string_view(&unit.character, 1));
    }
    step.missing = step.shape.empty();
    return step;
}

} // namespace sheetwright
