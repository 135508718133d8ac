// The font operations: those that belong to PageCraft and PageScan, and the two tables that find system
// fonts. A font's dictionary exists at once; what depends on the glyphs shown is written at the end, when
// its owner asks fontPendingWork what is left to do.
#pragma once

#include "runtime/folium/api/ContentObject.h"
#include "runtime/folium/api/Handles.h"

#include <cstdint>
#include <optional>

namespace sheetwright {
class Face;
struct TyphFontDict;
} // namespace sheetwright

namespace sheetwright::folium {

/// A font of this machine, valid for ever.
using SysFont = const Face;

struct SysFontAttributes {
    Atom name = Atom::None;     ///< the PostScript name
    Atom encoding = Atom::None; ///< of a simple font made from it
    bool simpleOnly = false;    ///< it cannot be written as a composite font
};

/// How character codes select glyphs.
class FontEncoding : public ContentObject {
protected:
    FontEncoding() = default;
};

/// A composite font is always an embedded subset, and a simple one only refers to its face.
enum FontCreationFlags : std::uint32_t {
    kEmbedFont = 0x01,
    kSubsetFont = 0x02,
    kReferToFont = 0x04,
    kEncodeByGlyphId = 0x08,
    kMapToUnicode = 0x10,
};

struct FontPendingWork {
    bool subset = false;
    bool toUnicode = false;
    bool widths = false;
};

struct PageCraftFontOperations {
    /// "WinAnsiEncoding".
    Ref<FontEncoding> (*newSimpleEncoding)(Atom name);
    /// "Identity-H" or "Identity-V": each code is a glyph id, high byte first.
    Ref<FontEncoding> (*newCMapEncoding)(Atom name);

    /// The flags that newFontFromSysFont needs for the pair. Nothing when the encoding is the font's own, for
    /// which there is newFont.
    std::optional<std::uint32_t> (*fontCreationFlags)(SysFont* font, const FontEncoding* encoding);
    Ref<Font> (*newFont)(ObjectDoc* doc, SysFont* font, std::uint32_t flags);
    /// Equal requests share one font, so that a face is embedded once.
    Ref<Font> (*newFontFromSysFont)(ObjectDoc* doc, SysFont* font, const FontEncoding* encoding,
                                    std::uint32_t flags);

    /// A font over a complete dictionary of the caller's, of the kind "Type0" with two-byte codes and one
    /// width.
    Ref<Font> (*newFontFromDict)(Object dict);
    /// Makes such a dictionary an object of its document, as it must be before the font is used.
    void (*attachFont)(Font* font, ObjectDoc* doc);

    FontPendingWork (*fontPendingWork)(const Font* font);
    void (*subsetFont)(Font* font);
    void (*writeFontToUnicode)(Font* font);
    /// Lets a glyph that shaping made read as the text that it stands for. False, and nothing changed, where
    /// it reads otherwise already, or the font's codes are no glyph ids.
    bool (*setGlyphReading)(Font* font, std::uint16_t glyph, std::u16string_view text);
    /// A code that shows the glyph, reads as the text and moves on by the width, in thousandths of an em,
    /// whatever the glyph reads as and moves by elsewhere: the glyph's own where it can, else one of the
    /// font's own making. The glyph's own where the font makes none.
    std::uint16_t (*codeReadingAs)(Font* font, std::uint16_t glyph, std::u16string_view text, double width);
    void (*writeFontWidths)(Font* font);
};

struct PageScanFontOperations {
    Object (*fontDict)(const Font* font);
};

struct HostFontsTable {
    /// By its name, or null.
    SysFont* (*findSysFont)(const SysFontAttributes& wanted);
    SysFontAttributes (*sysFontAttrs)(SysFont* font);
};

struct PageCraftPrivateTable {
    /// The font engine's font, if it has that PostScript name; else null.
    SysFont* (*sysFontFromFontDict)(const TyphFontDict* dict, Atom name);
    /// The font engine's font, whatever its name.
    SysFont* (*sysFontOfLastResort)(const TyphFontDict* dict);
};

} // namespace sheetwright::folium
