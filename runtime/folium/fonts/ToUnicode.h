// The CMap programs that let a viewer search and copy the text behind two-byte character codes.
#pragma once

#include "runtime/engines/faces/Face.h"

#include <map>
#include <span>
#include <string>

namespace sheetwright::folium {

/// What glyphs that the face's characters do not reach read as.
using GlyphReadings = std::map<GlyphId, std::u16string>;

std::string toUnicodeCMap(const Face& face, std::span<const GlyphId> glyphs,
                          const GlyphReadings& readings = {});

/// For codes that are UTF-16 units already.
std::string identityToUnicodeCMap();

} // namespace sheetwright::folium
