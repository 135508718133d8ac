// Assertions that stay on in every build. They guard our own logic, never outside input.
#pragma once

namespace sheetwright {

/// Throws std::logic_error naming the condition and its place.
[[noreturn]] void checkFailed(const char* condition, const char* file, int line);

} // namespace sheetwright

#define SHEETWRIGHT_CHECK(condition)                                                                         \
    ((condition) ? void() : ::sheetwright::checkFailed(#condition, __FILE__, __LINE__))
