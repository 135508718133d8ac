// Reading a small file of which the module only needs to know whether it could be read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sheetwright {

/// Nothing for what is no regular file, is too large or cannot be read.
std::optional<std::string> ReadWholeFile(std::u16string_view path);

} // namespace sheetwright
