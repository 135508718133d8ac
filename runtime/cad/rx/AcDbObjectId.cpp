#include "runtime/cad/rx/AcDbObjectId.h"

#include <fmt/format.h>

#include <charconv>

namespace sheetwright {

AcDbHandle::AcDbHandle(std::string_view digits) {
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, value_, 16).ptr != end)
        value_ = 0;
}

std::string AcDbHandle::getIntoAsciiBuffer() const {
    return fmt::format("{:X}", value_);
}

} // namespace sheetwright
