// How a name is spelled in a file: ISO 32000 writes '#' and every byte that is not a regular character as
// '#' and two hexadecimal digits.
#pragma once

#include <string>
#include <string_view>

namespace sheetwright::folium {

/// The name, given with its leading slash, as a content stream must spell it.
std::string spelledName(std::string_view slashedName);

/// Whether the object model's writer spells a '#' in a name as it should. Where it does not, a name that
/// holds one must be handed to it with that '#' already spelled.
bool writerSpellsNumberSign();

/// The name as the object model must hold it for its writer to spell it as `spelledName` does.
std::string writableName(std::string_view slashedName);

} // namespace sheetwright::folium
