// Cuts a face down to the glyphs that a document shows, so that their ids still select them.
#pragma once

#include "runtime/engines/faces/Face.h"

#include <span>
#include <string>

namespace sheetwright::folium {

struct FontSubset {
    std::string program; ///< a TrueType file, or a bare CFF font
    std::string cidSet;  ///< a bit for each CID that the program holds
    std::string tag;     ///< six capitals that tell this subset from others
};

FontSubset makeFontSubset(const Face& face, std::span<const GlyphId> glyphs);

} // namespace sheetwright::folium
