/*
 * Turns UTF-16 text into the string of codes that a font shows, and notes what the font lacks. The
 * record chooses the path: two bytes per unit for a shape font, one byte per unit for a simple
 * font, two bytes per glyph for a composite one. The glyph path asks the font engine under Unicode
 * first, and turns to code pages only when that falls short.
 */
#include "module/text/fonts/TextEncoding.h"

#include "module/text/fonts/PdfFontRecord.h"
#include "runtime/system/CodePage.h"

#include <bit>
#include <numeric>

namespace sheetwright {
namespace {

using namespace std::string_view_literals;

/// Glyph ids do not depend on it.
constexpr float kAnySize = 10;

// The high byte goes first, so glyph id 0x0123 becomes the bytes 01 23. Bits above the lower
// sixteen are dropped.
void appendCode(std::string& codes, std::uint32_t code) {
    codes += static_cast<char>(code >> 8);
    codes += static_cast<char>(code);
}

/// High byte first.
void encodeAsUtf16(std::u16string_view text, EncodedText& encoded) {
    // The result may still hold the list of an earlier text, and this path adds nothing to it.
    encoded.missing.clear();
    encoded.codes.resize(2 * text.size());
    char* code = encoded.codes.data();
    for (const char16_t unit : text) {
        *code++ = static_cast<char>(unit >> 8);
        *code++ = static_cast<char>(unit);
    }
}

EncodedText encodeAsAnsi(std::u16string_view text) {
    EncodedText encoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto code = encodeCharacter(text[i], CodePage::Ansi);
        // An unknown character still takes its one byte, as a question mark, so that byte i goes
        // on standing for unit i.
        encoded.codes += static_cast<char>(code.value_or('?'));
        if (!code)
            encoded.missing.push_back(i);
    }
    return encoded;
}

struct GlyphAttempt {
    EncodedText encoded;
    bool showsSomething = false; ///< the face has a character of the text that is no space
};

GlyphAttempt encodeGlyphIds(const FontDictRef& dict, std::string_view input, const EncodingRef& encoding) {
    GlyphAttempt attempt;
    const FontInstanceRef instance = NewTyphFontInstance(dict, kAnySize, encoding);
    // The empty attempt has no codes and shows nothing, which encodeAsGlyphIds takes as a failure.
    if (!instance)
        return attempt;
    const std::uint32_t notdef = GetTyphNotdefGlyph(dict);
    const std::vector<TyphGlyph> glyphs = GetTyphGlyphs(instance, input);
    attempt.encoded.codes.reserve(2 * glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // Offset and length count bytes of the input, so a space arrives as one byte from a code
        // page and as 20 00 from UTF-16.
        const std::string_view character = input.substr(glyphs[i].offset, glyphs[i].length);
        if (glyphs[i].id == notdef)
            attempt.encoded.missing.push_back(i);
        else if (character != " "sv && character != " \0"sv)
            attempt.showsSomething = true;
        // A glyph that is missing puts its code in as well, so that codes and glyphs keep step.
        appendCode(attempt.encoded.codes, glyphs[i].id);
    }
    return attempt;
}

GlyphAttempt encodeGlyphIdsThroughUnicode(const FontDictRef& dict, std::u16string_view text) {
    static_assert(std::endian::native == std::endian::little, "the font engine reads the low byte first");
    const std::string_view bytes(reinterpret_cast<const char*>(text.data()), 2 * text.size());
    return encodeGlyphIds(dict, bytes, NewTyphEncodingFromPredefined(TyphPredefinedEncoding::Utf16));
}

GlyphAttempt encodeGlyphIdsThroughCodePage(const FontDictRef& dict, std::u16string_view text, CodePage page) {
    const auto bytes = encodeStrictly(text, page);
    if (!bytes)
        return {};
    return encodeGlyphIds(dict, *bytes,
                          page == CodePage::Ansi
                              ? NewTyphEncodingFromPredefined(TyphPredefinedEncoding::WindowsRoman)
                              : NewTyphEncodingFromCodePage(page));
}

EncodedText encodeAsGlyphIds(const FontDictRef& dict, std::u16string_view text, bool searchWhenMissing) {
    GlyphAttempt unicode = encodeGlyphIdsThroughUnicode(dict, text);
    const bool lacksSome = !unicode.encoded.missing.empty() || unicode.encoded.codes.empty();
    // Spaces alone show nothing but lack nothing either, so they start no search. Without
    // searchWhenMissing, a text of which the face shows at least one letter keeps its Unicode
    // codes, gaps included.
    if (lacksSome && (searchWhenMissing || !unicode.showsSomething)) {
        std::vector<CodePage> pages = GetTyphCodePages(dict);
        pages.push_back(CodePage::Ansi);
        for (const CodePage page : pages)
            if (GlyphAttempt attempt = encodeGlyphIdsThroughCodePage(dict, text, page);
                attempt.showsSomething)
                return std::move(attempt.encoded);
    }
    // Without codes there are no glyph positions to report, so the whole text counts as missing:
    // three characters give 0, 1, 2.
    if (unicode.encoded.codes.empty()) {
        unicode.encoded.missing.resize(text.size());
        std::iota(unicode.encoded.missing.begin(), unicode.encoded.missing.end(), 0);
    }
    return std::move(unicode.encoded);
}

} // namespace

EncodedText EncodeTextForFont(const PdfFontRecord& record, std::u16string_view text, bool searchWhenMissing) {
    EncodedText encoded;
    EncodeTextForFont(record, text, searchWhenMissing, encoded);
    return encoded;
}

void EncodeTextForFont(const PdfFontRecord& record, std::u16string_view text, bool searchWhenMissing,
                       EncodedText& encoded) {
    if (record.kind == PdfFontKind::Shx)
        encodeAsUtf16(text, encoded);
    else
        encoded = record.composite ? encodeAsGlyphIds(record.fontDict, text, searchWhenMissing)
                                   : encodeAsAnsi(text);
}

} // namespace sheetwright
