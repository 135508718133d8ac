// Everything that the server says in the module's name.
#pragma once

#include "runtime/ui/protocol/TextId.h"

#include <string_view>

namespace sheetwright::ui {

/// Empty for an unknown number. Messages become lines on standard error, so they start in lower case.
std::u16string_view textOf(TextId id);

} // namespace sheetwright::ui
