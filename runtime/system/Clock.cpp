/*
 * Takes the time from SOURCE_DATE_EPOCH or else from the system, and splits seconds into calendar
 * parts with one helper for UTC and local time, reading the variable at each call.
 */
#include "runtime/system/Clock.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>

namespace sheetwright {
namespace {

std::optional<std::int64_t> fixedTime() {
    const char* text = std::getenv("SOURCE_DATE_EPOCH");
    if (!text)
        return std::nullopt;
    const char* end = text + std::strlen(text);
    std::int64_t seconds = 0;
    const auto [stop, error] = std::from_chars(text, end, seconds);
    // The whole value must be a number that fits; "12x" or an empty value counts as not set.
    return error == std::errc() && stop == end ? std::optional(seconds) : std::nullopt;
}

CalendarTime splitTime(std::time_t seconds, std::tm* (*split)(const std::time_t*, std::tm*)) {
    std::tm parts{};
    // A year too large for the int in std::tm makes the split fail, which gives the defaults, the
    // start of 1970.
    if (!split(&seconds, &parts))
        return {};
    // std::tm counts years from 1900 and months from 0.
    return {parts.tm_year + 1900,
            parts.tm_mon + 1,
            parts.tm_mday,
            parts.tm_hour,
            parts.tm_min,
            parts.tm_sec,
            static_cast<int>(parts.tm_gmtoff / 60)};
}

} // namespace

std::int64_t currentTime() {
    return fixedTime().value_or(std::time(nullptr));
}

bool isClockFixed() {
    return fixedTime().has_value();
}

CalendarTime utcTime(std::int64_t seconds) {
    return splitTime(seconds, ::gmtime_r);
}

CalendarTime localTime(std::int64_t seconds) {
    return splitTime(seconds, isClockFixed() ? ::gmtime_r : ::localtime_r);
}

std::uint32_t GetTickCount() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

} // namespace sheetwright
