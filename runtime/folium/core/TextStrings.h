// PDF text strings.
#pragma once

#include <string>
#include <string_view>

namespace sheetwright::folium {

/// A byte-order mark, then every unit as it is, high byte first.
std::string textToStringBytes(std::u16string_view text);

/// UTF-16 ends at the first zero unit.
std::u16string textUnicode(std::string_view stringBytes);

} // namespace sheetwright::folium
