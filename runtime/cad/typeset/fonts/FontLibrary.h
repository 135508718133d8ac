// The fonts that the layout measures with. They are chosen as the module chooses those that it draws
// with: a shape font of the style's name, a face of that name, the alternate font, the standard style's.
#pragma once

#include <string_view>

namespace sheetwright {
class AcDbDatabase;
class Face;
class FontCacheEntry;
struct AcGiTextStyle;
} // namespace sheetwright

namespace sheetwright::typeset {

class Font;

// What these give lasts until `forgetFonts`.

const Font& fontOf(const AcGiTextStyle& style);
/// The font that `fontOf` has chosen for the style already; null if it has not, since choosing may warn.
const Font* knownFontOf(const AcGiTextStyle& style);
const Font& fontOf(const Face& face, bool vertical);

/// Tells the user when another font stands in for the style's.
void warnIfReplaced(const AcGiTextStyle& style);

/// Null when the file search does not find the file, or it does not load. The drawing is the working one,
/// unless another is given.
const FontCacheEntry* findShapeFile(std::u16string_view fileName, const AcDbDatabase* drawing = nullptr);

/// For when another drawing becomes the working one, since its folder may hold other fonts.
void forgetFonts();

} // namespace sheetwright::typeset
