// The module as the host sees it: a library with an entry point, to which the host sends its messages.
#pragma once

#include <string_view>

namespace sheetwright {

constexpr std::u16string_view kModuleFileName = u"Sheetwright.ARX";

/// Enters the module's exports into the loader's table, under that name.
void RegisterModuleLibrary();

} // namespace sheetwright
