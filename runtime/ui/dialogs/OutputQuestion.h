// The question where the PDF goes.
#pragma once

#include <string>
#include <string_view>

namespace sheetwright::ui {

/// The output that means standard output, and the path by which the PDF is written there.
constexpr std::u16string_view kStandardOutput = u"-";
constexpr std::u16string_view kStandardOutputPath = u"/dev/stdout";

/// An absolute path: the `chosen` one, else the module's proposal; with `prompt` the user may type
/// another. A folder gets the proposed name, and "-" stands for standard output. Empty when the user gives
/// up.
std::u16string askOutputPath(const std::u16string& proposal, const std::string& chosen, bool prompt);

} // namespace sheetwright::ui
