/*
 * Splits single-line text into percent codes, backslash escapes, big font pairs and ordinary
 * characters, and says what each stands for. nextTextUnit picks a parser by the first characters;
 * where a parser gives nothing, the first character stands for itself. The decoding functions read
 * through nextUnicodeUnit, which also turns escapes without a known character back into ordinary
 * text, and their callers advance by the length they get back. Line switches gather in the state
 * that the caller passes in.
 */
#include "formats/text/TextCodes.h"

#include "formats/shx/FontCacheEntry.h"
#include "formats/text/CodePageGuess.h"
#include "runtime/system/Text.h"

#include <algorithm>

namespace sheetwright {

namespace {

using Kind = TextUnit::Kind;

bool isDigit(char16_t character) {
    return character >= u'0' && character <= u'9';
}

std::optional<int> hexDigitValue(char16_t character) {
    if (isDigit(character))
        return character - u'0';
    const char16_t letter = toUpper(character);
    if (letter >= u'A' && letter <= u'F')
        return letter - u'A' + 10;
    return std::nullopt;
}

std::optional<std::uint16_t> parseHexWord(std::u16string_view digits) {
    std::uint16_t word = 0;
    for (const char16_t digit : digits) {
        const std::optional<int> value = hexDigitValue(digit);
        if (!value)
            return std::nullopt;
        word = static_cast<std::uint16_t>(word << 4 | *value);
    }
    return word;
}

/// The code at the end of an escape of that letter and length.
std::optional<std::uint16_t> escapedCode(std::u16string_view text, char16_t letter, std::size_t length) {
    // The length is tested first, so that the indexing after it stays inside the text. The digits
    // are the last four: for \M+182A0 they start at index 4, and the page digit at index 3 is left
    // to the caller.
    if (text.size() < length || toUpper(text[1]) != letter || text[2] != u'+')
        return std::nullopt;
    return parseHexWord(text.substr(length - 4, 4));
}

std::optional<TextUnit> parseUnicodeEscape(std::u16string_view text) {
    constexpr std::size_t kLength = 7;
    const auto code = escapedCode(text, u'U', kLength);
    if (!code)
        return std::nullopt;
    return TextUnit{.kind = Kind::Escape, .length = kLength, .character = *code};
}

std::optional<TextUnit> parseMultiByteEscape(std::u16string_view text) {
    constexpr std::size_t kLength = 8;
    const auto code = escapedCode(text, u'M', kLength);
    if (!code)
        return std::nullopt;
    const std::optional<CodePage> codePage = CodePageFromDigit(text[3]);
    // A single byte may be written in either half.
    const std::uint16_t bytes = (*code & 0xFF) == 0 ? *code >> 8 : *code;
    // The code 0x4100 is decoded as the byte 0x41. An unknown page digit or code leaves 0 here,
    // while the unit keeps the code as written; nextUnicodeUnit knows this case by the two
    // together.
    const char16_t character = codePage ? decodeCharacter(bytes, *codePage).value_or(0) : 0;
    return TextUnit{.kind = Kind::Escape, .length = kLength, .character = character, .doubleByteCode = *code};
}

// Takes at most three digits, so the number stays within 999: %%065 gives 65, and %%1234 gives 123
// and leaves the 4 as text.
TextUnit parseNumberedCode(std::u16string_view text) {
    constexpr std::size_t kLongest = 5;
    TextUnit unit{.kind = Kind::Numbered, .length = 2};
    while (unit.length < kLongest && unit.length < text.size() && isDigit(text[unit.length]))
        unit.character = static_cast<char16_t>(unit.character * 10 + text[unit.length++] - u'0');
    return unit;
}

TextUnit parsePercentCode(std::u16string_view text) {
    const auto lineSwitch = [](TextLine line) {
        return TextUnit{.kind = Kind::LineSwitch, .length = 3, .toggledLine = line};
    };
    const char16_t letter = text.size() > 2 ? toUpper(text[2]) : 0;
    switch (letter) {
    case u'C':
        return {Kind::Diameter, 3, kDiameterLetter};
    case u'D':
        return {Kind::Sign, 3, kDegreeSign};
    case u'P':
        return {Kind::Sign, 3, kPlusMinusSign};
    case u'U':
        return lineSwitch(kUnderline);
    case u'O':
        return lineSwitch(kOverline);
    case u'K':
        return lineSwitch(kStrikeThrough);
    default:
        return isDigit(letter) ? parseNumberedCode(text) : TextUnit{Kind::Unknown, 2};
    }
}

// Both characters must fit a byte, since they become the halves of one code: 0x82 and 0xA0 make
// 0x82A0. Where the font has no shape for the code, the first character is read alone.
std::optional<TextUnit> parsePair(std::u16string_view text, const FontCacheEntry& bigFont) {
    if (text[0] > 0xFF || text[1] > 0xFF || !bigFont.inEscapeRange(text[0]))
        return std::nullopt;
    const auto code = static_cast<std::uint16_t>(text[0] << 8 | text[1]);
    if (bigFont.findShape(code).empty())
        return std::nullopt;
    return TextUnit{Kind::Pair, 2, characterOfDoubleByteCode(code), code};
}

/// Nearly every character stands for itself, which one look at it tells.
bool isPlainCharacter(char16_t character, const FontCacheEntry* bigFont) {
    return !bigFont && character != u'\\' && character != u'%';
}

TextUnit nextUnicodeUnit(std::u16string_view text, bool raw, const FontCacheEntry* bigFont) {
    const TextUnit unit = nextTextUnit(text, raw, bigFont);
    // Just the backslash is used up, with length 1, so the rest of the escape follows as text.
    // Line switches have no character either, but their code is 0 and they pass unchanged.
    return unit.character == 0 && unit.doubleByteCode != 0 ? TextUnit{.character = text.front()} : unit;
}

} // namespace

TextUnit nextTextUnit(std::u16string_view text, bool raw, const FontCacheEntry* bigFont) {
    const TextUnit plain{.character = text.front()};
    // No code is one character long, and the tests below read text[1].
    if (text.size() == 1)
        return plain;
    if (text[0] == u'\\') {
        const auto escape = parseUnicodeEscape(text);
        return escape ? *escape : parseMultiByteEscape(text).value_or(plain);
    }
    if (!raw && text[0] == u'%' && text[1] == u'%')
        return parsePercentCode(text);
    return bigFont ? parsePair(text, *bigFont).value_or(plain) : plain;
}

DecodedCodePoint decodeCodePoint(std::u16string_view text, bool raw, const FontCacheEntry* bigFont) {
    if (const char16_t first = text.front(); isPlainCharacter(first, bigFont) && (first & 0xFC00) != 0xD800)
        return {first, 1};
    const TextUnit first = nextUnicodeUnit(text, raw, bigFont);
    const bool startsSurrogatePair = (first.character & 0xFC00) == 0xD800;
    if (!startsSurrogatePair || first.length == text.size())
        return {first.character, first.length, first.toggledLine};

    // Each half may be written its own way: \U+D83D\U+DE00 gives U+1F600 with length 14. If the
    // second does not complete the pair, its length is left out and the next call reads it again.
    const TextUnit second = nextUnicodeUnit(text.substr(first.length), raw, bigFont);
    const char16_t pair[] = {first.character, second.character};
    std::size_t used = 0;
    const char32_t codePoint = nextCodePoint({pair, 2}, used);
    return {codePoint, used == 2 ? first.length + second.length : first.length};
}

ParsedCharacter ParseTextEscapes(TextCodeState& state, std::u16string_view text, bool raw,
                                 const FontCacheEntry* bigFont) {
    if (text.empty())
        return {};
    if (isPlainCharacter(text.front(), bigFont))
        return {text.front(), 1};
    const TextUnit unit = nextUnicodeUnit(text, raw, bigFont);
    // Bits are added and not flipped, so a second %%u leaves the underline bit set.
    state.lineSwitches |= unit.toggledLine;
    return {unit.character, unit.length};
}

bool IsPlainText(std::u16string_view text, const FontCacheEntry* bigFont) {
    if (bigFont)
        return text.empty();
    // A zero unit counts as not plain because DecodeText leaves zeros out.
    return std::ranges::none_of(text,
                                [](char16_t unit) { return unit == 0 || !isPlainCharacter(unit, nullptr); });
}

std::u16string DecodeText(TextCodeState& state, std::u16string_view text, bool raw,
                          const FontCacheEntry* bigFont) {
    if (IsPlainText(text, bigFont))
        return std::u16string(text);
    std::u16string characters;
    // A unit uses up at least one character and yields at most one, so this room is enough.
    characters.reserve(text.size());
    while (!text.empty()) {
        const ParsedCharacter parsed = ParseTextEscapes(state, text, raw, bigFont);
        if (parsed.character != 0)
            characters += parsed.character;
        text.remove_prefix(parsed.consumed);
    }
    return characters;
}

} // namespace sheetwright
