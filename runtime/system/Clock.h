// The time, for everything that writes one. With SOURCE_DATE_EPOCH set the clock stands still at that
// moment and local time is UTC, so the same input gives the same bytes anywhere.
#pragma once

#include <cstdint>

namespace sheetwright {

struct CalendarTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int minutesEastOfUtc = 0;

    bool operator==(const CalendarTime&) const = default;
};

/// Seconds since the start of 1970.
std::int64_t currentTime();
bool isClockFixed();

CalendarTime utcTime(std::int64_t seconds = currentTime());
CalendarTime localTime(std::int64_t seconds = currentTime());

/// Milliseconds for measuring durations. The count wraps, so only differences mean anything.
std::uint32_t GetTickCount();

} // namespace sheetwright
