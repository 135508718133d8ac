/*
 * Implements the font procedures on top of the face catalog and the shaper. A caller makes a font
 * set, finds a font in it, joins the font with an encoding and a matrix into an instance, and then
 * asks the instance for glyphs, shaped text or boxes. The functions write their results through
 * pointers and may throw; the procedure template wraps them so that an exception leaves as a
 * BrikError. Objects are counted, and a set holds on to the fonts found through it.
 */
#include "runtime/engines/font/FontEngine.h"

#include "runtime/engines/api/TyphProcedures.h"
#include "runtime/engines/base/ComponentLibrary.h"
#include "runtime/engines/base/Counted.h"
#include "runtime/engines/faces/FaceCatalog.h"
#include "runtime/engines/faces/Shaping.h"
#include "runtime/engines/font/EastAsianWidth.h"
#include "runtime/system/CodePage.h"
#include "runtime/system/Text.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>

namespace sheetwright {

// Refers to a face without owning it; faces live as long as the process. Counted has to stay the
// first base, here and in the other types, because AddRef and Release cast a bare pointer to it.
struct TyphFontDict : engines::Counted {
    explicit TyphFontDict(const Face& found) : face(found) {}

    const Face& face;
};

// A set made without system fonts finds no face, so its map stays empty.
struct TyphFontSet : engines::Counted {
    bool hasSystemFonts = false;
    /// The faces found so far, by their PostScript names.
    std::map<std::string, engines::Held<TyphFontDict>, std::less<>> fonts;
};

struct TyphEncoding : engines::Counted {
    explicit TyphEncoding(std::optional<CodePage> page) : codePage(page) {}

    const std::optional<CodePage> codePage; ///< None for UTF-16, low byte first.
};

// Keeps copies of the matrix and the code page and refers to the face directly, so it needs
// neither the font nor the encoding that it was made from.
struct TyphFontInstance : engines::Counted {
    TyphFontInstance(const Face& ofFace, const TyphMatrix& size, std::optional<CodePage> page)
        : face(ofFace), matrix(size), codePage(page) {}

    const Face& face;
    const TyphMatrix matrix;
    const std::optional<CodePage> codePage;
};

namespace engines {
namespace {

// The catalog is asked only for bold or not bold, so weights are split here: 500 looks for a
// regular face, 700 for a bold one.
constexpr std::uint16_t kLightestBold = 600;

/// Makes a procedure of a function that may throw.
template <auto function, class... Arguments>
BrikError* procedure(Arguments... arguments) {
    // Nothing in the template ties the arguments to the function; they follow from the procedure
    // type that the table asks for, and this call fails to compile if the two do not fit.
    return reportingErrors("Typhon", [&] { function(arguments...); });
}

void newFontSet(TyphFontSet** set, bool withSystemFonts) {
    *set = create<TyphFontSet>();
    (*set)->hasSystemFonts = withSystemFonts;
}

// Gives the set's one font for a face, making it at the first request. The pointer is the set's
// own, with no count added for the caller. Null passes through, so the result of a failed search
// can be handed in directly.
TyphFontDict* keep(TyphFontSet& set, const Face* face) {
    if (!face)
        return nullptr;
    // The name is the key: a second face with the same PostScript name would get the font of the
    // first.
    auto& dict = set.fonts[face->postScriptName()];
    if (!dict)
        dict.reset(referenced(create<TyphFontDict>(*face)));
    return dict.get();
}

void fontName(TyphFontDict* dict, BrikAtom** name) {
    *name = dict ? newStringAtom(dict->face.postScriptName().c_str()) : nullptr;
}

void findPostScriptName(BrikAtom** name, TyphFontSet* set, const char16_t* family, std::size_t length,
                        std::uint16_t weight, bool italic) {
    // The face is kept in the set as well as named, so a later findFont with that name gets this
    // very face without another search of the catalog.
    const Face* face =
        set->hasSystemFonts ? findFace({family, length}, weight >= kLightestBold, italic) : nullptr;
    fontName(keep(*set, face), name);
}

/// A PostScript name is one face, whatever the script.
void findFont(TyphFontDict** dict, TyphFontSet* set, const char* name, TyphScript, BrikAtom** foundName) {
    // The map's transparent comparison lets a plain C string be looked up without building a
    // std::string.
    if (const auto known = set->fonts.find(name); known != set->fonts.end())
        *dict = known->second.get();
    else
        *dict = keep(*set, set->hasSystemFonts ? findFaceByPostScriptName(name) : nullptr);
    // When nothing is found, both the font and the name come back null, without an error.
    fontName(*dict, foundName);
}

void fontTechnology(TyphFontDict* dict, TyphTechnology* technology) {
    // CID-keyed faces count as PostScript here; fontType is what tells them apart from name-keyed
    // ones.
    const bool trueType = dict->face.format() == OutlineFormat::TrueType;
    *technology = trueType ? TyphTechnology::TrueType : TyphTechnology::PostScript;
}

void fontType(TyphFontDict* dict, TyphFontType* type) {
    *type =
        dict->face.format() == OutlineFormat::CidKeyedCff ? TyphFontType::CidKeyed : TyphFontType::NameKeyed;
}

// Roman doubles as the answer for every page that is not East Asian, which writingScript relies on
// to go on looking.
TyphScript scriptOf(CodePage page) {
    switch (page) {
    case CodePage::Japanese:
        return TyphScript::Japanese;
    case CodePage::SimplifiedChinese:
        return TyphScript::SimplifiedChinese;
    case CodePage::TraditionalChinese:
        return TyphScript::TraditionalChinese;
    case CodePage::Korean:
    case CodePage::Johab:
        return TyphScript::Korean;
    default:
        return TyphScript::Roman;
    }
}

void writingScript(TyphFontDict* dict, TyphScript* script) {
    *script = TyphScript::Roman;
    // The first East Asian page decides and later ones are ignored: Ansi, Japanese, Korean gives
    // Japanese. A face with no code pages stays Roman.
    for (const std::uint32_t page : dict->face.codePages())
        if (*script == TyphScript::Roman)
            *script = scriptOf(static_cast<CodePage>(page));
}

void codePageCount(TyphFontDict* dict, std::size_t* count) {
    *count = dict->face.codePages().size();
}

// Counts from 0. An index at or beyond codePageCount makes at() throw, which the wrapper reports
// as an error.
void nthCodePage(TyphFontDict* dict, std::size_t index, std::uint32_t* page) {
    *page = dict->face.codePages().at(index);
}

void notdefGlyph(TyphFontDict*, std::uint32_t* glyph) {
    *glyph = kNotdefGlyph;
}

void predefinedEncoding(TyphEncoding** encoding, TyphPredefinedEncoding id) {
    if (id != TyphPredefinedEncoding::Utf16 && id != TyphPredefinedEncoding::WindowsRoman)
        throw std::invalid_argument("no such predefined encoding");
    // Utf16 is stored as the absence of a code page, and glyphAt chooses its way of decoding by
    // that alone.
    const bool unicode = id == TyphPredefinedEncoding::Utf16;
    *encoding = create<TyphEncoding>(unicode ? std::nullopt : std::optional(CodePage::Ansi));
}

// An unsupported page gives a null encoding, not an error, and newFontInstance in turn answers a
// null encoding with a null instance.
void codePageEncoding(TyphEncoding** encoding, std::uint32_t number) {
    const auto page = static_cast<CodePage>(number);
    *encoding = isSupportedCodePage(page) ? create<TyphEncoding>(page) : nullptr;
}

void newFontInstance(TyphFontInstance** instance, TyphFontDict* dict, const TyphMatrix* matrix,
                     TyphEncoding* encoding) {
    *instance =
        dict && encoding ? create<TyphFontInstance>(dict->face, *matrix, encoding->codePage) : nullptr;
}

/// The glyph of the character that begins at `offset`. A character cut short is missing.
TyphGlyph glyphAt(const TyphFontInstance& instance, std::string_view text, std::uint32_t offset) {
    // Bytes beyond the end read as 0, so a character cut short can be decoded without reading
    // outside the text. The cast keeps bytes from 0x80 up from turning negative where char is
    // signed, which would spoil the shifts below.
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint8_t>(offset + i < text.size() ? text[offset + i] : 0);
    };
    if (const auto page = instance.codePage) {
        const bool twoBytes = isLeadByte(byte(0), *page);
        // The lead byte goes in the high half: 0x88 followed by 0x9F is looked up as 0x889F.
        const auto character =
            decodeCharacter(twoBytes ? static_cast<std::uint16_t>(byte(0) << 8 | byte(1)) : byte(0), *page);
        // The length is that of the whole character, even where the text ends in the middle of it.
        return {character ? instance.face.glyphOf(*character) : kNotdefGlyph, offset, twoBytes ? 2U : 1U};
    }
    // Two units are read because a character may be a surrogate pair: the bytes 3D D8 00 DE give
    // D83D and DE00, which make one character, U+1F600, with a length of 4.
    const char16_t units[] = {static_cast<char16_t>(byte(1) << 8 | byte(0)),
                              static_cast<char16_t>(byte(3) << 8 | byte(2))};
    std::size_t used = 0;
    const char32_t character = nextCodePoint({units, std::size(units)}, used);
    return {instance.face.glyphOf(character), offset, static_cast<std::uint32_t>(2 * used)};
}

// The one walk over encoded text, shared by glyphCount and allGlyphs so that the count and the
// glyphs written agree.
template <class Visit>
void forEachGlyph(const TyphFontInstance& instance, std::string_view text, Visit visit) {
    // Compares with less-than because the last length can reach past the end: three bytes of
    // UTF-16 give glyphs at 0 and 2, and the offset ends at 4.
    for (std::uint32_t offset = 0; offset < text.size();) {
        const TyphGlyph glyph = glyphAt(instance, text, offset);
        visit(glyph);
        offset += glyph.length;
    }
}

void firstGlyph(TyphFontInstance* instance, std::uint32_t* glyph, const char* text, std::size_t size) {
    *glyph = size == 0 ? kNotdefGlyph : glyphAt(*instance, {text, size}, 0).id;
}

void glyphCount(TyphFontInstance* instance, std::size_t* count, const char* text, std::size_t size) {
    *count = 0;
    forEachGlyph(*instance, {text, size}, [&](const TyphGlyph&) { ++*count; });
}

// The buffer needs room for glyphCount times the size of a TyphGlyph. If it is smaller, the glyphs
// that fit have already been written when the exception is thrown.
void allGlyphs(TyphFontInstance* instance, const char* text, std::size_t size, BrikBuffer* buffer) {
    std::span<std::byte> room = bytesOf(buffer);
    forEachGlyph(*instance, {text, size}, [&](const TyphGlyph& glyph) {
        if (room.size() < sizeof glyph)
            throw std::length_error("the glyph buffer is too small");
        // Copied as bytes, since nothing here promises that the buffer is aligned for a TyphGlyph.
        std::memcpy(room.data(), &glyph, sizeof glyph);
        room = room.subspan(sizeof glyph);
    });
}

/// Clusters count characters; the caller counts units of UTF-16.
void shapeText(TyphFontInstance* instance, const char16_t* text, std::size_t length, bool rightToLeft,
               TyphShapedGlyph* glyphs, std::size_t capacity, std::size_t* count) {
    // Shaping works on whole characters, so offsets records the unit at which each begins. For
    // "A", U+1F600, "B" it holds 0, 1, 3, and a glyph of cluster 2 is reported at unit 3.
    std::u32string characters;
    std::vector<std::uint32_t> offsets;
    for (std::size_t position = 0; position < length;) {
        offsets.push_back(static_cast<std::uint32_t>(position));
        characters += nextCodePoint({text, length}, position);
        instance->face.glyphOf(characters.back()); // so that the glyphs of the face's characters read as them
    }
    // The count is the full number of glyphs even when the capacity is smaller, so a caller can
    // see that it needs more room and ask again; the repeated run is then usually still remembered
    // by shapeRun.
    const std::vector<ShapedGlyph> shaped = shapeRun(instance->face, characters, rightToLeft);
    *count = shaped.size();
    constexpr float kThousandths = 1000;
    for (std::size_t i = 0; i < std::min(capacity, shaped.size()); ++i) {
        const ShapedGlyph& glyph = shaped[i];
        // Lengths go from ems to thousandths, 0.5 becoming 500. The last value is the advance that
        // the face gives the glyph on its own, beside the shaped one, which kerning may have
        // changed.
        glyphs[i] = {glyph.id,
                     glyph.cluster < offsets.size() ? offsets[glyph.cluster] : 0,
                     static_cast<float>(glyph.advance * kThousandths),
                     static_cast<float>(glyph.xOffset * kThousandths),
                     static_cast<float>(glyph.yOffset * kThousandths),
                     static_cast<float>(instance->face.advanceOf(glyph.id) * kThousandths)};
    }
}

void glyphBox(TyphFontInstance* instance, std::uint32_t glyph, TyphBox* result) {
    const GlyphBox box = instance->face.boxOf(static_cast<GlyphId>(glyph));
    const TyphMatrix& m = instance->matrix;
    // Gives the extent of the transformed box along one axis. Each product is ordered by itself
    // because a negative factor swaps its ends. A quarter turn, 0 1 -1 0 0 0, takes x from 0 to
    // 0.5 and y from 0 to 0.7 to x from -0.7 to 0 and y from 0 to 0.5.
    const auto range = [&](float ofX, float ofY, float shift) {
        const auto [x0, x1] = std::minmax({ofX * box.xMin, ofX * box.xMax});
        const auto [y0, y1] = std::minmax({ofY * box.yMin, ofY * box.yMax});
        return std::pair(static_cast<float>(x0 + y0) + shift, static_cast<float>(x1 + y1) + shift);
    };
    const auto [xMin, xMax] = range(m[0], m[2], m[4]);
    const auto [yMin, yMax] = range(m[1], m[3], m[5]);
    *result = {xMin, yMin, xMax, yMax};
}

void eastAsianWidths(std::size_t* count, const char16_t* text, std::size_t length, TyphEastAsianWidth* widths,
                     std::size_t capacity) {
    *count = 0;
    // Gives one width to a character, not to a unit, so a surrogate pair takes a single place. The
    // walk stops without an error when the room is used up.
    for (std::size_t position = 0; position < length && *count < capacity;)
        widths[(*count)++] = eastAsianWidthOf(nextCodePoint({text, length}, position));
}

} // namespace

const Face& faceOf(const TyphFontDict& dict) {
    return dict.face;
}

// The table is static, so the span stays valid after the call. A function above can be reached by
// the module only through its entry here.
std::span<const Implementation> fontProcedures() {
    static const Implementation procedures[] = {
        // Every object of this engine begins with its count.
        {typh::AddRef, [](void* object) { return object ? static_cast<Counted*>(object)->addRef() : 0; }},
        {typh::Release, [](void* object) { release(static_cast<Counted*>(object)); }},
        {typh::NewFontSet, procedure<newFontSet>},
        {typh::FindPSNameUni, procedure<findPostScriptName>},
        {typh::FindFont, procedure<findFont>},
        {typh::GetFontName, procedure<fontName>},
        {typh::GetFontTechnology, procedure<fontTechnology>},
        {typh::GetFontType, procedure<fontType>},
        {typh::GetWritingScript, procedure<writingScript>},
        {typh::GetNumCodePages, procedure<codePageCount>},
        {typh::GetNthCodePage, procedure<nthCodePage>},
        {typh::GetNotdefGlyphID, procedure<notdefGlyph>},
        {typh::NewFromPreDefEncoding, procedure<predefinedEncoding>},
        {typh::NewFromCodePage, procedure<codePageEncoding>},
        {typh::NewFontInstance, procedure<newFontInstance>},
        {typh::GetGlyphID, procedure<firstGlyph>},
        {typh::GetNumGlyphIDs, procedure<glyphCount>},
        {typh::GetGlyphIDs, procedure<allGlyphs>},
        {typh::ApplyFeatures, procedure<shapeText>},
        {typh::GetBBox, procedure<glyphBox>},
        {typh::GetEastAsianWidthProperty, procedure<eastAsianWidths>},
    };
    return procedures;
}

} // namespace engines
} // namespace sheetwright
