// Dates as PDF writes them.
#pragma once

#include "runtime/folium/api/ScrivSupportTable.h"

#include <cstdint>
#include <string>

namespace sheetwright::folium {

/// In UTC, from seconds since 1970.
PdfDateTimeRecord dateOf(std::int64_t seconds);
PdfDateTimeRecord currentDate();
std::string dateText(const PdfDateTimeRecord& date);

} // namespace sheetwright::folium
