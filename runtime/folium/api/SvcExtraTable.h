// Text: between Unicode and the bytes of a PDF text string.
#pragma once

#include <string>
#include <string_view>

namespace sheetwright::folium {

struct SvcExtraTable {
    /// A byte-order mark, then UTF-16BE.
    std::string (*textToStringBytes)(std::u16string_view text);
    /// Reads UTF-16BE behind a byte-order mark, and PDFDocEncoding otherwise.
    std::u16string (*textUnicode)(std::string_view stringBytes);
};

} // namespace sheetwright::folium
