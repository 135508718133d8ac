// Plotter configurations (.pc3), of which one setting matters: what happens where lines cross.
#pragma once

#include <string_view>

namespace sheetwright {

/// True when the plotter lets crossing lines blend instead of painting the later over the earlier. False
/// too for a file that cannot be read.
bool plotterMergesLines(std::u16string_view path);

} // namespace sheetwright
