// The CMap programs that let a viewer search and copy the text behind two-byte character codes.
#pragma once

#include "runtime/engines/faces/Face.h"

#include <span>
#include <string>

namespace sheetwright::folium {

std::string toUnicodeCMap(const Face& face, std::span<const GlyphId> glyphs);

/// For codes that are UTF-16 units already.
std::string identityToUnicodeCMap();

} // namespace sheetwright::folium
