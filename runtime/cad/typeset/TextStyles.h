// From the text styles of a drawing to those of the graphics interface, and back.
#pragma once

#include "runtime/cad/graphics/AcGiTextStyle.h"
#include "runtime/cad/rx/AcDbObjectId.h"

#include <optional>
#include <string_view>

namespace sheetwright {

/// Nothing when the id is not that of a text style. A style that names only the file of a face gets
/// that face's name.
std::optional<AcGiTextStyle> fromAcDbTextStyle(AcDbObjectId styleId);

/// The working drawing's standard style stands in for one that does not exist.
AcGiTextStyle textStyleOrStandard(AcDbObjectId styleId);

/// Adds a text style of that style's name to the drawing, or changes the one that it has.
AcDbObjectId toAcDbTextStyle(const AcGiTextStyle& style, AcDbDatabase& database);

/// Makes the style name a font file, and with it the face that the file is known to hold.
void setFontFile(AcGiTextStyle& style, std::u16string_view fileName);

} // namespace sheetwright
