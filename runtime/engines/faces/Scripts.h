// The script that a character belongs to, by the Unicode data that the shaper carries, and its English name.
#pragma once

#include <string>

namespace sheetwright {

/// "Devanagari", "Arabic"; the four letters of its code for a script without a name here, and an empty
/// name for a character common to many scripts, such as a digit or a space.
std::string scriptNameOf(char32_t character);

} // namespace sheetwright
