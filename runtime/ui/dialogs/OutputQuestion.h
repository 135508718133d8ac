// The question where the PDF goes.
#pragma once

#include <string>

namespace sheetwright::ui {

/// An absolute path: the `chosen` one, else the module's proposal; with `prompt` the user may type
/// another. A folder gets the proposed name. Empty when the user gives up.
std::u16string askOutputPath(const std::u16string& proposal, const std::string& chosen, bool prompt);

} // namespace sheetwright::ui
