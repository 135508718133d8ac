// Telling the user of an argument that the program does not know, with the one that was probably meant.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sheetwright {

/// "unknown option --layotu; did you mean --layout?", or without the question when nothing is near.
/// `kind` is "option" or "command", and `known` what may be typed in its place.
std::string unknownArgument(std::string_view kind, std::string_view typed,
                            std::span<const std::string> known);

} // namespace sheetwright
