// How whoever starts a plot tells the PDF printer what to do with it: by values under a registry key that is named
// after the job.
#pragma once

#include <string>
#include <string_view>

namespace sheetwright {

/// The per-user key of the job that plots this layout of this drawing.
std::u16string printerJobKey(std::u16string_view drawingPath, std::u16string_view layoutName);

} // namespace sheetwright
