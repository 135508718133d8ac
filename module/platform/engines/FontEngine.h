// The font engine: finding faces by name, and the glyphs of a text in them. An error of the engine is
// thrown as CBrikError; what is merely not there is a null handle.
#pragma once

#include "module/platform/engines/BrikStringAtom.h"
#include "module/platform/engines/binding/EngineRef.h"
#include "runtime/engines/api/TyphProcedures.h"
#include "runtime/system/CodePage.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace sheetwright {

bool AddRefTyphObject(void* object);
void ReleaseTyphObject(void* object);

template <class T>
using TyphObjectRef = EngineRef<T, AddRefTyphObject, ReleaseTyphObject>;

using FontSetRef = TyphObjectRef<TyphFontSet>;
using FontDictRef = TyphObjectRef<TyphFontDict>;
using FontInstanceRef = TyphObjectRef<TyphFontInstance>;
using EncodingRef = TyphObjectRef<TyphEncoding>;

/// A set of the system's fonts.
FontSetRef CreateTextFontSet();

/// The PostScript name of the family's face in exactly that style, or an empty atom.
BrikStringAtom FindFontByPSName(const FontSetRef& set, std::u16string_view family, bool bold, bool italic);
FontDictRef TyphFindFont(const FontSetRef& set, const char* postScriptName, TyphScript script);

BrikStringAtom GetTyphFontName(const FontDictRef& dict);
TyphTechnology GetTyphFontTechnology(const FontDictRef& dict);
TyphFontType GetTyphFontType(const FontDictRef& dict);
TyphScript GetTyphWritingScript(const FontDictRef& dict);
std::vector<CodePage> GetTyphCodePages(const FontDictRef& dict);
std::uint32_t GetTyphNotdefGlyph(const FontDictRef& dict);

EncodingRef NewTyphEncodingFromPredefined(TyphPredefinedEncoding id);
EncodingRef NewTyphEncodingFromCodePage(CodePage page);

FontInstanceRef NewTyphFontInstance(const FontDictRef& dict, float size, const EncodingRef& encoding);

/// These take text in the instance's encoding.
std::uint32_t GetTyphFirstGlyph(const FontInstanceRef& instance, std::string_view text);
std::vector<TyphGlyph> GetTyphGlyphs(const FontInstanceRef& instance, std::string_view text);
/// The glyphs of UTF-16 text shaped in the instance's face, from left to right on the page; their offsets
/// count units of the text.
std::vector<TyphShapedGlyph> ShapeTyphText(const FontInstanceRef& instance, std::u16string_view text,
                                           bool rightToLeft);
TyphBox GetTyphGlyphBox(const FontInstanceRef& instance, std::uint32_t glyph);

std::vector<TyphEastAsianWidth> GetTyphEastAsianWidths(std::u16string_view text);

} // namespace sheetwright
