/*
 * Puts the place before the condition, as in "internal error at a.cpp:12: x > 0", and throws.
 */
#include "runtime/system/Check.h"

#include <fmt/core.h>

#include <stdexcept>

namespace sheetwright {

void checkFailed(const char* condition, const char* file, int line) {
    throw std::logic_error(fmt::format("internal error at {}:{}: {}", file, line, condition));
}

} // namespace sheetwright
