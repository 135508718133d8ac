/*
 * Turns seconds or the present time into a calendar record in UTC, and writes such a record as a
 * PDF date string. A record's offset from UTC is counted in half hours, and `dateText` appends it
 * as the zone.
 */
#include "runtime/folium/core/Dates.h"

#include "runtime/folium/core/Failure.h"
#include "runtime/folium/core/Tables.h"
#include "runtime/system/Clock.h"

#include <fmt/format.h>

#include <cstdlib>

namespace sheetwright::folium {

namespace {

std::string timeZoneText(int halfHours) {
    constexpr int kUnknownZone = -48;
    if (halfHours == 0)
        return "Z";
    // An offset of -48 or below stands for an unknown zone, and the date then ends with its
    // seconds.
    if (halfHours <= kUnknownZone)
        return "";
    const int size = std::abs(halfHours);
    // The sign is written apart and the rest is computed from the absolute value, as the remainder
    // of a negative number would be negative. An offset of 11 gives +05'30' and one of -7 gives
    // -03'30'.
    return fmt::format("{}{:02}'{:02}'", halfHours > 0 ? '+' : '-', size / 2, size % 2 * 30);
}

} // namespace

PdfDateTimeRecord dateOf(std::int64_t seconds) {
    const CalendarTime time = utcTime(seconds);
    return {time.year, time.month, time.day, time.hour, time.minute, time.second};
}

PdfDateTimeRecord currentDate() {
    return dateOf(currentTime());
}

std::string dateText(const PdfDateTimeRecord& date) {
    return fmt::format("D:{:04}{:02}{:02}{:02}{:02}{:02}{}", date.year, date.month, date.day, date.hour,
                       date.minute, date.second, timeZoneText(date.offset));
}

void addDateOperations(Tables& tables) {
    tables.scrivSupport.currentDate = entry<currentDate>;
    tables.scrivSupport.dateText = entry<dateText>;
}

} // namespace sheetwright::folium
