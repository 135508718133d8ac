// Keeps the outputs of a batch from replacing one another: after "plan" comes "plan 2", then "plan 3".
#pragma once

#include "runtime/system/Text.h"

#include <map>
#include <string>
#include <string_view>

namespace sheetwright {

/// The name for 1, and otherwise the name with the number behind it.
std::u16string NumberedName(std::u16string_view name, int number);

class OutputNames {
public:
    /// Takes a path without its extension, and numbers it if it was given out before, in whatever case.
    std::u16string claim(std::u16string_view stem);

private:
    /// Each name that is taken, with the last number that was tried for it.
    std::map<std::u16string, int, LessIgnoringCase> taken_;
};

/// Null outside a batch.
inline OutputNames* BatchOutputNames = nullptr;

} // namespace sheetwright
