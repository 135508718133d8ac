// The control codes of single-line text: percent codes such as %%d, the escapes \U+00B1 and \M+182A0,
// and the character pairs of big fonts. One reader serves drawing, measuring and searchable text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sheetwright {

class FontCacheEntry;

constexpr char16_t kDegreeSign = 0x00B0;
constexpr char16_t kPlusMinusSign = 0x00B1;

/// Shape fonts draw %%c as the sign. In searchable text it is the letter, which every keyboard can find.
constexpr char16_t kDiameterSign = 0x2205;
constexpr char16_t kDiameterLetter = 0x00D8;

/// The lines that can run along a text, as bits.
enum TextLine : std::uint32_t {
    kUnderline = 1,
    kOverline = 2,
    kStrikeThrough = 4,
};

/// One character or code.
struct TextUnit {
    enum class Kind {
        Plain,
        Escape,     ///< \U+XXXX or \M+NXXXX
        Pair,       ///< two characters that are one code of the big font
        Sign,       ///< %%d or %%p
        Diameter,   ///< %%c
        Numbered,   ///< %%nnn
        LineSwitch, ///< %%u, %%o or %%k
        Unknown,    ///< the two percent signs before anything else
    };

    Kind kind = Kind::Plain;
    std::size_t length = 1;           ///< in the text
    char16_t character = 0;           ///< what it stands for; 0 for nothing
    std::uint16_t doubleByteCode = 0; ///< its code in a big font, when it is written as one
    std::uint32_t toggledLine = 0;
};

/// Reads the start of a text that is not empty. A raw text has no percent codes.
TextUnit nextTextUnit(std::u16string_view text, bool raw, const FontCacheEntry* bigFont = nullptr);

struct DecodedCodePoint {
    char32_t codePoint = 0; ///< 0 for a code that stands for no character
    std::size_t length = 1;
    std::uint32_t toggledLine = 0;
};

/// The same as Unicode, with surrogate pairs joined. An escape that does not decode is ordinary text.
DecodedCodePoint decodeCodePoint(std::u16string_view text, bool raw, const FontCacheEntry* bigFont = nullptr);

/// The `TextLine`s whose switches a text was seen to carry.
struct TextCodeState {
    std::uint32_t lineSwitches = 0;
};

struct ParsedCharacter {
    char16_t character = 0;   ///< 0 for a code that stands for no character
    std::size_t consumed = 0; ///< 0 only at the end of the text
};

/// The next character of a text, always as a UTF-16 unit.
ParsedCharacter ParseTextEscapes(TextCodeState& state, std::u16string_view text, bool raw,
                                 const FontCacheEntry* bigFont);

/// Whether every character of the text stands for itself, so that the text is its own decoding, and so is any
/// part of it.
bool IsPlainText(std::u16string_view text, const FontCacheEntry* bigFont);

/// All the characters of a text.
std::u16string DecodeText(TextCodeState& state, std::u16string_view text, bool raw,
                          const FontCacheEntry* bigFont);

/// Appends the text in the notation of multiline text.
void ConvertTextCodesToMText(std::u16string& out, std::u16string_view text);

} // namespace sheetwright
