// Which characters stand upright in vertical text, while the others lie on their side. Wide characters do,
// and so do the signs that the face's own script sets at full width.
#pragma once

#include "module/platform/engines/FontEngine.h"

namespace sheetwright {

bool IsSpecialCharForFont(const FontDictRef& dict, char16_t character);

/// For CID-keyed faces, and for all others.
bool IsSpecialCharKindA(char16_t character, TyphScript script);
bool IsSpecialCharKindB(char16_t character, TyphScript script);

} // namespace sheetwright
