// The files from which the host makes the module's menu and toolbar. Each function tells whether it wrote its
// file.
#pragma once

#include "runtime/ui/protocol/Classes.h"

#include <string_view>

namespace sheetwright::ui {

bool writeMenuFile(std::u16string_view path);
bool writeToolbarIcon(ToolbarIcon icon, std::u16string_view path);

} // namespace sheetwright::ui
