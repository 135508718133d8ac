#include "module/platform/engines/FontEngine.h"

#include "module/platform/engines/BrikMemory.h"
#include "module/platform/engines/interfaces/TyphInterfaces.h"

#include <algorithm>

namespace sheetwright {
namespace {

constexpr std::uint16_t kRegularWeight = 400;
constexpr std::uint16_t kBoldWeight = 700;

} // namespace

bool AddRefTyphObject(void* object) {
    return TyphBaseInterface.call<typh::AddRef>(object) != 0;
}

void ReleaseTyphObject(void* object) {
    TyphBaseInterface.callIfBound<typh::Release>(object);
}

FontSetRef CreateTextFontSet() {
    return FontSetRef(TyphFontSetInterface.produce<typh::NewFontSet>(true));
}

BrikStringAtom FindFontByPSName(const FontSetRef& set, std::u16string_view family, bool bold, bool italic) {
    return BrikStringAtom::adopt(TyphFontSetInterface.produce<typh::FindPSNameUni>(
        set.get(), family.data(), family.size(), bold ? kBoldWeight : kRegularWeight, italic));
}

FontDictRef TyphFindFont(const FontSetRef& set, const char* postScriptName, TyphScript script) {
    BrikAtom* foundName = nullptr;
    TyphFontDict* dict =
        TyphFontSetInterface.produce<typh::FindFont>(set.get(), postScriptName, script, &foundName);
    BrikStringAtom::adopt(foundName);
    return FontDictRef(dict);
}

BrikStringAtom GetTyphFontName(const FontDictRef& dict) {
    return BrikStringAtom::adopt(TyphFontDictInterface.query<typh::GetFontName>(dict.get()));
}

TyphTechnology GetTyphFontTechnology(const FontDictRef& dict) {
    return TyphFontDictInterface.query<typh::GetFontTechnology>(dict.get());
}

TyphFontType GetTyphFontType(const FontDictRef& dict) {
    return TyphFontDictInterface.query<typh::GetFontType>(dict.get());
}

TyphScript GetTyphWritingScript(const FontDictRef& dict) {
    return TyphFontDictInterface.query<typh::GetWritingScript>(dict.get());
}

std::vector<CodePage> GetTyphCodePages(const FontDictRef& dict) {
    std::vector<CodePage> pages(TyphFontDictInterface.query<typh::GetNumCodePages>(dict.get()));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        std::uint32_t number = 0;
        TyphFontDictInterface.run<typh::GetNthCodePage>(dict.get(), i, &number);
        pages[i] = static_cast<CodePage>(number);
    }
    return pages;
}

std::uint32_t GetTyphNotdefGlyph(const FontDictRef& dict) {
    return TyphFontDictInterface.query<typh::GetNotdefGlyphID>(dict.get());
}

EncodingRef NewTyphEncodingFromPredefined(TyphPredefinedEncoding id) {
    return EncodingRef(TyphEncodingInterface.produce<typh::NewFromPreDefEncoding>(id));
}

EncodingRef NewTyphEncodingFromCodePage(CodePage page) {
    return EncodingRef(
        TyphEncodingInterface.produce<typh::NewFromCodePage>(static_cast<std::uint32_t>(page)));
}

FontInstanceRef NewTyphFontInstance(const FontDictRef& dict, float size, const EncodingRef& encoding) {
    const TyphMatrix matrix{size, 0, 0, size, 0, 0};
    return FontInstanceRef(
        TyphFontInstanceInterface.produce<typh::NewFontInstance>(dict.get(), &matrix, encoding.get()));
}

std::uint32_t GetTyphFirstGlyph(const FontInstanceRef& instance, std::string_view text) {
    return TyphFontInstanceInterface.query<typh::GetGlyphID>(instance.get(), text.data(), text.size());
}

std::vector<TyphGlyph> GetTyphGlyphs(const FontInstanceRef& instance, std::string_view text) {
    const std::size_t count =
        TyphFontInstanceInterface.query<typh::GetNumGlyphIDs>(instance.get(), text.data(), text.size());
    if (count == 0)
        return {};
    const SharedBuffer shared = NewSharedBuffer(CheckedSize(count, sizeof(TyphGlyph)));
    TyphFontInstanceInterface.run<typh::GetGlyphIDs>(instance.get(), text.data(), text.size(),
                                                     shared.buffer.get());
    const std::span<const TyphGlyph> glyphs = shared.as<const TyphGlyph>();
    return {glyphs.begin(), glyphs.end()};
}

std::vector<TyphShapedGlyph> ShapeTyphText(const FontInstanceRef& instance, std::u16string_view text,
                                           bool rightToLeft) {
    // Shaping seldom makes more glyphs than characters; where it does, it is done again with room for them.
    std::vector<TyphShapedGlyph> glyphs(text.size() + 1);
    std::size_t count = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        TyphFontInstanceInterface.run<typh::ApplyFeatures>(instance.get(), text.data(), text.size(),
                                                           rightToLeft, glyphs.data(), glyphs.size(), &count);
        if (count <= glyphs.size())
            break;
        glyphs.resize(count);
    }
    glyphs.resize(std::min(count, glyphs.size()));
    return glyphs;
}

TyphBox GetTyphGlyphBox(const FontInstanceRef& instance, std::uint32_t glyph) {
    TyphBox box;
    TyphFontInstanceInterface.run<typh::GetBBox>(instance.get(), glyph, &box);
    return box;
}

std::vector<TyphEastAsianWidth> GetTyphEastAsianWidths(std::u16string_view text) {
    std::vector<TyphEastAsianWidth> widths(text.size());
    widths.resize(TyphUniPropertiesInterface.produce<typh::GetEastAsianWidthProperty>(
        text.data(), text.size(), widths.data(), widths.size()));
    return widths;
}

} // namespace sheetwright
