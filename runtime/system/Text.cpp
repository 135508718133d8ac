/*
 * Converts between UTF-8 and UTF-16 and compares text without regard to case. Both conversions go
 * one code point at a time: a reader takes it from the input and moves the position on, and an
 * appender writes it in the other encoding. Damaged input never stops a conversion, since the
 * readers advance by at least one unit and a replacement character fills the gap. The comparisons
 * and the hash all fold case through the same function for single characters.
 */
#include "runtime/system/Text.h"

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <optional>

namespace sheetwright {
namespace {

constexpr bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void appendUtf8(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }
    const int trailing = codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    // The low byte holds the marks of the first byte: 0xC0, 0xE0 or 0xF0 for one, two or three
    // trailing bytes. U+20AC has two, and becomes E2 82 AC.
    const unsigned leadMarks = 0xFF80U >> trailing;
    text += static_cast<char>(leadMarks | codePoint >> (6 * trailing));
    for (int shift = 6 * (trailing - 1); shift >= 0; shift -= 6)
        text += static_cast<char>(0x80 | (codePoint >> shift & 0x3F));
}

/// Always moves on: past a valid sequence, or past the one byte that fails to start one.
std::optional<char32_t> nextUtf8(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80)
        return lead;
    const std::size_t trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Bytes 80 to BF only continue a sequence, C0 and C1 could only start one that is longer than
    // needed, and those above F4 lie beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4 || text.size() - position < trailing)
        return std::nullopt;

    // The shift comes first, so the mask is 0x1F, 0x0F or 0x07 for one, two or three trailing
    // bytes.
    char32_t codePoint = lead & 0x3FU >> trailing;
    for (const char byte : text.substr(position, trailing)) {
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Each length has a smallest value, so that a character has one spelling only: E0 80 AF would
    // give 0x2F, which is below 0x800, and is refused.
    if (codePoint < kSmallest[trailing] || codePoint > 0x10FFFF || isHighSurrogate(codePoint) ||
        isLowSurrogate(codePoint))
        return std::nullopt;
    // Moved only now, so after a failure the next call starts at the byte behind the lead. A text
    // that ends in E2 82 thus yields two replacement characters.
    position += trailing;
    return codePoint;
}

/// Case is mapped by Unicode's rules whatever the user's locale is.
locale_t unicodeLocale() {
    static const locale_t locale = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        // Where the system has no C.UTF-8, the plain C locale takes its place.
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

template <class View>
View withoutOuterSpace(View text) {
    const auto isSpace = [](auto unit) {
        return unit == ' ' || unit == '\t' || unit == '\r' || unit == '\n';
    };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string toUtf8(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t position = 0; position < text.size();)
        appendUtf8(result, nextCodePoint(text, position));
    return result;
}

std::u16string fromUtf8(std::string_view text) {
    std::u16string result;
    result.reserve(text.size());
    for (std::size_t position = 0; position < text.size();)
        appendCodePoint(result, nextUtf8(text, position).value_or(kReplacementCharacter));
    return result;
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t position = 0; position < text.size();)
        if (!nextUtf8(text, position))
            return false;
    return true;
}

char32_t nextCodePoint(std::u16string_view text, std::size_t& position) {
    const char32_t unit = text[position++];
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. A high surrogate at the end of the
    // text, or before anything but a low one, stands alone and is replaced.
    if (isHighSurrogate(unit) && position < text.size() && isLowSurrogate(text[position]))
        return 0x10000 + ((unit - 0xD800) << 10) + (text[position++] - 0xDC00);
    return isHighSurrogate(unit) || isLowSurrogate(unit) ? kReplacementCharacter : unit;
}

void appendCodePoint(std::u16string& text, char32_t codePoint) {
    if (codePoint < 0x10000) {
        text += static_cast<char16_t>(codePoint);
        return;
    }
    text += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
    // The low ten bits need no subtraction, because those of 0x10000 are zero.
    text += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
}

char16_t toUpper(char16_t character) {
    if (character < 0x80)
        return character >= u'a' && character <= u'z' ? character - (u'a' - u'A') : character;
    // One unit always becomes one unit, so changing case never changes a text's length.
    return static_cast<char16_t>(towupper_l(character, unicodeLocale()));
}

char16_t toLower(char16_t character) {
    if (character < 0x80)
        return character >= u'A' && character <= u'Z' ? character + (u'a' - u'A') : character;
    return static_cast<char16_t>(towlower_l(character, unicodeLocale()));
}

std::u16string toUpper(std::u16string_view text) {
    std::u16string result(text);
    for (char16_t& character : result)
        character = toUpper(character);
    return result;
}

std::u16string toLower(std::u16string_view text) {
    std::u16string result(text);
    for (char16_t& character : result)
        character = toLower(character);
    return result;
}

int compareIgnoringCase(std::u16string_view a, std::u16string_view b) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            if (const int difference = toLower(a[i]) - toLower(b[i]))
                return difference;
    return a.size() < b.size() ? -1 : a.size() > b.size();
}

bool equalsIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() && compareIgnoringCase(a, b) == 0;
}

bool startsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix) {
    // A text shorter than the prefix gives a shorter piece, which fails on its length.
    return equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool endsWithIgnoringCase(std::u16string_view text, std::u16string_view suffix) {
    // The length is tested first, or the subtraction below would wrap around.
    return text.size() >= suffix.size() &&
           equalsIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

std::u16string_view trimmed(std::u16string_view text) {
    return withoutOuterSpace(text);
}

std::string_view trimmed(std::string_view text) {
    return withoutOuterSpace(text);
}

std::size_t HashIgnoringCase::operator()(std::u16string_view text) const {
    // FNV-1a.
    std::size_t hash = 14695981039346656037ULL;
    // Folded as in the comparison, so texts that are equal but for case share a hash.
    for (const char16_t character : text)
        hash = (hash ^ toLower(character)) * 1099511628211ULL;
    return hash;
}

} // namespace sheetwright
