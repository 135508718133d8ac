// The container of plot style tables and plotter configurations: a header of 60 bytes, then a text as one
// zlib stream.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sheetwright::plotstyles {

/// The text inside a file, or nothing when the file is unreadable, damaged or too large.
std::optional<std::string> readCompressedText(std::u16string_view path);

/// The bytes of a file that holds `text`. The kind is "CTB", "STB" or "PC3".
std::string compressedTextFile(std::string_view kind, std::string_view text);

} // namespace sheetwright::plotstyles
