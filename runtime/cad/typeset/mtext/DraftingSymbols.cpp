/*
 * Finds styles whose symbol font is missing and maps their letters to Unicode.
 */
#include "runtime/cad/typeset/mtext/DraftingSymbols.h"

#include "runtime/cad/graphics/AcGiTextStyle.h"
#include "runtime/cad/typeset/fonts/Font.h"
#include "runtime/cad/typeset/fonts/FontLibrary.h"
#include "runtime/system/Text.h"

namespace sheetwright::typeset {

bool namesMissingSymbolFont(const AcGiTextStyle& style) {
    const std::u16string_view name = style.font.typeface.empty() ? style.fileName : style.font.typeface;
    // The extension is cut off first, so a file and a face compare alike. The font is looked up
    // only if the name matches.
    return endsWithIgnoringCase(name.substr(0, name.rfind(u'.')), u"gdt") && fontOf(style).source().isStandIn;
}

char32_t draftingSymbolOf(char32_t letter) {
    constexpr std::u32string_view kSymbols = U"∠⊥⏥⌓○∥⌭↗⌯⌖⌒ⓁⓂØ□Ⓟ℄◎Ⓢ⌰⏤⌴⌵↧⌲⌳";
    // The table is indexed from a, so n is at 13 and gives Ø.
    return letter >= U'a' && letter <= U'z' ? kSymbols[letter - U'a'] : letter;
}

} // namespace sheetwright::typeset
