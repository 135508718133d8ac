// The procedures of the font engine. Its objects come without a reference: whoever keeps one takes it,
// and the object ends with its last.
#pragma once

#include "runtime/engines/api/BrikProcedures.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace sheetwright {

struct TyphFontSet;
struct TyphFontDict;
struct TyphFontInstance;
struct TyphEncoding;

enum class TyphTechnology : std::uint32_t { PostScript = 0, TrueType = 1 };
enum class TyphFontType : std::uint32_t { NameKeyed = 0, CidKeyed = 1 };
enum class TyphPredefinedEncoding : std::uint32_t { WindowsRoman = 2, Utf16 = 9 };
enum class TyphEastAsianWidth : std::uint32_t { Ambiguous = 0, Wide = 1, Narrow = 2, FullWidth = 3 };

enum class TyphScript : std::uint32_t {
    Roman = 0,
    Japanese = 1,
    TraditionalChinese = 2,
    Korean = 3,
    Arabic = 4,
    Hebrew = 5,
    Greek = 6,
    Thai = 21,
    SimplifiedChinese = 25,
    Vietnamese = 30,
    Any = 0x40000000,
};

using TyphMatrix = std::array<float, 6>;

struct TyphBox {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

/// A glyph, and the bytes of the encoded text that it stands for.
struct TyphGlyph {
    std::uint32_t id = 0;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

/// A glyph of a shaped run. Lengths are in thousandths of an em, whatever the instance's size.
struct TyphShapedGlyph {
    std::uint32_t id = 0;
    std::uint32_t offset = 0; ///< of the first character that it stands for, in units of the text
    float advance = 0;
    float xOffset = 0;
    float yOffset = 0;
    float width = 0; ///< the glyph's own advance, by which a viewer moves
};

} // namespace sheetwright

namespace sheetwright::typh {

/// Gives 0 when no reference could be taken.
inline constexpr Procedure<std::uint32_t(void* object)> AddRef{"TyphBaseAddRefProc"};
inline constexpr Procedure<void(void* object)> Release{"TyphBaseReleaseProc"};

inline constexpr Procedure<BrikError*(TyphFontSet**, bool withSystemFonts)> NewFontSet{"TyphFontSetNewProc"};
/// A family that has no face of that style gives no name.
inline constexpr Procedure<BrikError*(BrikAtom** postScriptName, TyphFontSet*, const char16_t* family,
                                      std::size_t length, std::uint16_t weight, bool italic)>
    FindPSNameUni{"TyphFontSetFindPSNameUniProc"};
inline constexpr Procedure<BrikError*(TyphFontDict**, TyphFontSet*, const char* postScriptName, TyphScript,
                                      BrikAtom** foundName)>
    FindFont{"TyphFontSetFindFontProc"};

inline constexpr Procedure<BrikError*(TyphFontDict*, BrikAtom**)> GetFontName{"TyphFontDictGetFontNameProc"};
inline constexpr Procedure<BrikError*(TyphFontDict*, TyphTechnology*)> GetFontTechnology{
    "TyphFontDictGetFontTechnologyProc"};
inline constexpr Procedure<BrikError*(TyphFontDict*, TyphFontType*)> GetFontType{
    "TyphFontDictGetFontTypeProc"};
inline constexpr Procedure<BrikError*(TyphFontDict*, TyphScript*)> GetWritingScript{
    "TyphFontDictGetWritingScriptProc"};
inline constexpr Procedure<BrikError*(TyphFontDict*, std::size_t*)> GetNumCodePages{
    "TyphFontDictGetNumCodePagesProc"};
inline constexpr Procedure<BrikError*(TyphFontDict*, std::size_t index, std::uint32_t*)> GetNthCodePage{
    "TyphFontDictGetNthCodePageProc"};
inline constexpr Procedure<BrikError*(TyphFontDict*, std::uint32_t*)> GetNotdefGlyphID{
    "TyphFontDictGetNotdefGlyphIDProc"};

inline constexpr Procedure<BrikError*(TyphEncoding**, TyphPredefinedEncoding)> NewFromPreDefEncoding{
    "TyphEncodingNewFromPreDefEncodingProc"};
/// A code page that the engine does not know gives no encoding.
inline constexpr Procedure<BrikError*(TyphEncoding**, std::uint32_t codePage)> NewFromCodePage{
    "TyphEncodingNewFromCodePageProc"};

inline constexpr Procedure<BrikError*(TyphFontInstance**, TyphFontDict*, const TyphMatrix*, TyphEncoding*)>
    NewFontInstance{"TyphFontInstanceNewFontInstanceProcV3"};
/// Of the text's first character.
inline constexpr Procedure<BrikError*(TyphFontInstance*, std::uint32_t*, const char* text, std::size_t size)>
    GetGlyphID{"TyphFontInstanceGetGlyphIDProcV2"};
inline constexpr Procedure<BrikError*(TyphFontInstance*, std::size_t*, const char* text, std::size_t size)>
    GetNumGlyphIDs{"TyphFontInstanceGetNumGlyphIDsProcV2"};
/// Fills the buffer with a TyphGlyph for each character.
inline constexpr Procedure<BrikError*(TyphFontInstance*, const char* text, std::size_t size, BrikBuffer*)>
    GetGlyphIDs{"TyphFontInstanceGetGlyphIDsProcV2"};
/// Shapes UTF-16 text in the instance's face, from left to right on the page. Stores as many glyphs as
/// there is room for, and gives how many there are.
inline constexpr Procedure<BrikError*(TyphFontInstance*, const char16_t* text, std::size_t length,
                                      bool rightToLeft, TyphShapedGlyph* glyphs, std::size_t capacity,
                                      std::size_t* count)>
    ApplyFeatures{"TyphFontInstanceApplyFeaturesProcV2"};
inline constexpr Procedure<BrikError*(TyphFontInstance*, std::uint32_t glyph, TyphBox*)> GetBBox{
    "TyphFontInstanceGetBBoxProc"};

/// Gives the number of widths stored, one for each character.
inline constexpr Procedure<BrikError*(std::size_t* count, const char16_t* text, std::size_t length,
                                      TyphEastAsianWidth* widths, std::size_t capacity)>
    GetEastAsianWidthProperty{"TyphUniPropertiesGetEastAsianWidthPropertyProc"};

} // namespace sheetwright::typh
