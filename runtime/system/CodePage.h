// Conversion between UTF-16 and the Windows and DOS code pages that drawings and fonts use.
// A character is never replaced by one that merely looks like it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sheetwright {

/// A code page by its Windows number. Pages without a name here are written `CodePage{1251}`.
enum class CodePage : int {
    Japanese = 932,
    SimplifiedChinese = 936,
    Korean = 949,
    TraditionalChinese = 950,
    Ansi = 1252,
    Johab = 1361,
};

/// The page that a drawing's header names, such as "ANSI_1251", "dos850" or "BIG5".
std::optional<CodePage> codePageFromName(std::string_view name);

bool isSupportedCodePage(CodePage page);
bool isDoubleByteCodePage(CodePage page);
bool isLeadByte(std::uint8_t byte, CodePage page);

/// One character. A double-byte code is its lead byte times 256 plus its trail byte.
std::optional<char16_t> decodeCharacter(std::uint16_t code, CodePage page);
std::optional<std::uint16_t> encodeCharacter(char16_t character, CodePage page);

/// Nothing when any part of the text has no counterpart.
std::optional<std::u16string> decodeStrictly(std::string_view bytes, CodePage page);
std::optional<std::string> encodeStrictly(std::u16string_view text, CodePage page);

/// What has no counterpart becomes U+FFFD when decoding and a question mark when encoding.
std::u16string decodeText(std::string_view bytes, CodePage page = CodePage::Ansi);
std::string encodeText(std::u16string_view text, CodePage page = CodePage::Ansi);

} // namespace sheetwright
