// Many programs write only the name of a hatch pattern or a linetype, and trust their readers to know it.
// These are the ones that everybody knows.
#pragma once

#include "runtime/cad/entities/hatch/Pattern.h"

#include <string_view>
#include <vector>

namespace sheetwright::dxf {

/// In inches, and not turned. Empty for a name that is not known.
std::vector<hatch::PatternLine> stockPattern(std::u16string_view name);

/// The dashes, gaps and dots, in inches. Empty for a name that is not known.
std::vector<double> stockLinetype(std::u16string_view name);

/// What an inch of these definitions becomes in a drawing's units.
constexpr double stockScale(bool isMetric) {
    return isMetric ? 25.4 : 1;
}

} // namespace sheetwright::dxf
