// The table of names. It outlives the library's start and stop, so callers may keep an atom for ever.
#pragma once

#include "runtime/folium/api/Handles.h"

#include <string>
#include <string_view>

namespace sheetwright::folium {

Atom atomFromString(std::string_view name);
std::string_view atomString(Atom atom);

/// The name with its leading slash, as the object model spells keys and names.
const std::string& slashedName(Atom atom);

} // namespace sheetwright::folium
