// How wide a character is in East Asian typesetting, which tells whether it stands upright in vertical text.
#pragma once

#include "runtime/engines/api/TyphProcedures.h"

namespace sheetwright::engines {

/// By Unicode block: single pictographs that the standard counts as wide are narrow here.
TyphEastAsianWidth eastAsianWidthOf(char32_t character);

} // namespace sheetwright::engines
