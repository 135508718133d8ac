// What a batch puts in place of each layout's own paper and plot style table.
#pragma once

#include "module/conversion/pages/setup/LayoutPageSetup.h"

#include <optional>
#include <string>

namespace sheetwright {

struct BatchPageChoices {
    /// Upright or not: it is turned to suit each layout.
    std::optional<Paper> paper;

    // Empty to keep the layout's.
    std::u16string colorDependentStyleSheet;
    std::u16string namedStyleSheet;
};

/// Written by the batch command, and read only while the batch worker converts.
inline BatchPageChoices BatchPageSetup;

} // namespace sheetwright
