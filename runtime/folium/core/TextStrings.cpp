/*
 * Converts between UTF-16 and the bytes of PDF text strings. Writing always gives big-endian
 * UTF-16 behind a byte-order mark; reading looks for that mark and takes a string without it as
 * PDFDocEncoding.
 */
#include "runtime/folium/core/TextStrings.h"

#include "runtime/folium/core/Failure.h"
#include "runtime/folium/core/Tables.h"
#include "runtime/system/Text.h"

#include <qpdf/QUtil.hh>

namespace sheetwright::folium {

namespace {

constexpr std::string_view kByteOrderMark = "\xFE\xFF";

} // namespace

std::string textToStringBytes(std::u16string_view text) {
    // "A" gives the bytes FE FF 00 41, and an empty text the mark alone.
    std::string bytes(kByteOrderMark);
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit >> 8);
        bytes += static_cast<char>(unit & 0xFF);
    }
    return bytes;
}

std::u16string textUnicode(std::string_view stringBytes) {
    if (!stringBytes.starts_with(kByteOrderMark))
        return fromUtf8(QUtil::pdf_doc_to_utf8(std::string(stringBytes)));

    // Unsigned, because a negative char would set the high bits when the two bytes are joined.
    const auto byteAt = [&](std::size_t index) { return static_cast<unsigned char>(stringBytes[index]); };
    std::u16string text;
    // The test of `i + 1` drops an odd byte at the end. Surrogate pairs pass through as their two
    // units.
    for (std::size_t i = kByteOrderMark.size(); i + 1 < stringBytes.size() && (byteAt(i) || byteAt(i + 1));
         i += 2)
        text += static_cast<char16_t>(byteAt(i) << 8 | byteAt(i + 1));
    return text;
}

void addTextStringOperations(Tables& tables) {
    tables.svcExtra.textToStringBytes = entry<textToStringBytes>;
    tables.svcExtra.textUnicode = entry<textUnicode>;
}

} // namespace sheetwright::folium
