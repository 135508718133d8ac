// Wide text. Drawings, the host and the module hold UTF-16; the terminal and the file system UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sheetwright {

constexpr char32_t kReplacementCharacter = 0xFFFD;

/// An unpaired surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view text);

/// A byte that is no part of a valid sequence becomes U+FFFD.
std::u16string fromUtf8(std::string_view text);
bool isValidUtf8(std::string_view text);

/// Reads the character at `position`, joining a surrogate pair, and moves `position` past it.
char32_t nextCodePoint(std::u16string_view text, std::size_t& position);
void appendCodePoint(std::u16string& text, char32_t codePoint);

char16_t toUpper(char16_t character);
char16_t toLower(char16_t character);
std::u16string toUpper(std::u16string_view text);
std::u16string toLower(std::u16string_view text);

/// Negative, zero or positive, as `a` sorts before, with or after `b`.
int compareIgnoringCase(std::u16string_view a, std::u16string_view b);
bool equalsIgnoringCase(std::u16string_view a, std::u16string_view b);
bool startsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix);
bool endsWithIgnoringCase(std::u16string_view text, std::u16string_view suffix);

/// Without the spaces, tabs and line ends on either side.
std::u16string_view trimmed(std::u16string_view text);
std::string_view trimmed(std::string_view text);

/// For containers whose keys are names in which case does not matter.
struct LessIgnoringCase {
    using is_transparent = void;
    bool operator()(std::u16string_view a, std::u16string_view b) const {
        return compareIgnoringCase(a, b) < 0;
    }
};

struct EqualIgnoringCase {
    using is_transparent = void;
    bool operator()(std::u16string_view a, std::u16string_view b) const { return equalsIgnoringCase(a, b); }
};

struct HashIgnoringCase {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view text) const;
};

} // namespace sheetwright
