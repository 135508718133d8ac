/*
 * Looks up a face by name, makes a PDF font from it, measures its capitals and completes the font
 * at the end. The lookup leaves in the record which parts of the style were not found and have to
 * be imitated. Creating a font prefers a composite one coded by glyph and falls back to a simple
 * one for two known encodings. Completing comes last, since it depends on the glyphs that were
 * used.
 */
#include "module/text/fonts/EngineFace.h"

#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"
#include "module/resources/NotDefSpecial.h"
#include "module/text/fonts/PdfFontRecord.h"
#include "runtime/system/Diagnostics.h"

#include <utility>

namespace sheetwright {
namespace {

constexpr float kEm = 1000;
constexpr float kUsualCapHeight = 720;

enum Charset {
    kAnsiCharset = 0,
    kShiftJisCharset = 128,
    kHangulCharset = 129,
    kJohabCharset = 130,
    kBig5Charset = 136,
    kGreekCharset = 161,
    kTurkishCharset = 162,
    kVietnameseCharset = 163,
    kHebrewCharset = 177,
    kArabicCharset = 178,
    kThaiCharset = 222,
};

BrikStringAtom findInNearestStyle(PdfFontRecord& record, const FontSetRef& fontSet,
                                  std::u16string_view family, bool bold, bool italic) {
    // A bold italic request that finds only the bold face sets `syntheticItalic` and leaves
    // `syntheticBold` false. Bold is tried before italic, so it wins where both exist singly. The
    // flags are written only on a hit.
    for (const auto& [tryBold, tryItalic] :
         {std::pair(bold, italic), {bold, false}, {false, italic}, {false, false}}) {
        if (BrikStringAtom found = FindFontByPSName(fontSet, family, tryBold, tryItalic)) {
            record.syntheticBold = bold && !tryBold;
            record.syntheticItalic = italic && !tryItalic;
            return found;
        }
    }
    return {};
}

folium::SysFont* findSysFont(const FontDictRef& dict) {
    const folium::Atom name = FoliumCore.atomFromString(GetTyphFontName(dict).text());
    // From the closest match to the loosest: the font dictionary with its name, the name alone,
    // then a last resort. The private table may be null and is tested before each use.
    folium::SysFont* font =
        PageCraftPrivate ? PageCraftPrivate.sysFontFromFontDict(dict.get(), name) : nullptr;
    if (!font)
        font = HostFonts.findSysFont({.name = name});
    if (!font && PageCraftPrivate)
        font = PageCraftPrivate.sysFontOfLastResort(dict.get());
    return font;
}

folium::Ref<folium::Font> newFontIn(folium::ObjectDoc* doc, folium::SysFont* sysFont,
                                    const folium::FontEncoding* encoding, std::uint32_t flags) {
    // When no creation flags come back for this face and encoding, the font is made without the
    // encoding. The caller's flags apply in both cases.
    const auto needed = PageCraft.fontCreationFlags(sysFont, encoding);
    return needed ? PageCraft.newFontFromSysFont(doc, sysFont, encoding, *needed | flags)
                  : PageCraft.newFont(doc, sysFont, flags);
}

TyphBox boxOfCapital(const FontDictRef& dict) {
    // Low byte first, so that it is the letter in either encoding.
    constexpr std::string_view kCapital("A\0", 2);
    for (const auto id : {TyphPredefinedEncoding::Utf16, TyphPredefinedEncoding::WindowsRoman}) {
        const FontInstanceRef instance = NewTyphFontInstance(dict, kEm, NewTyphEncodingFromPredefined(id));
        if (!instance)
            continue;
        // An encoding that leads to the notdef glyph does not know the letter, and the next one is
        // tried. If both fail, the box stays empty, and `ComputeCapScale` puts the usual height in
        // its place.
        if (const std::uint32_t glyph = GetTyphFirstGlyph(instance, kCapital);
            glyph != GetTyphNotdefGlyph(dict))
            return GetTyphGlyphBox(instance, glyph);
    }
    return {};
}

} // namespace

BrikStringAtom FindPostScriptFontName(PdfFontRecord& record, const FontSetRef& fontSet,
                                      std::u16string_view name, bool bold, bool italic) {
    // The @ marks a vertical face and is not part of the name to look up. The flag is only ever
    // set here, so the record should come in with it cleared.
    if (name.starts_with(u'@')) {
        record.verticalFace = true;
        name.remove_prefix(1);
    }
    while (!name.empty()) {
        if (BrikStringAtom found = findInNearestStyle(record, fontSet, name, bold, italic))
            return found;
        // "Foo Sans Light" is followed by "Foo Sans" and "Foo". Without a space left the name
        // becomes empty, which ends the loop.
        const std::size_t lastSpace = name.rfind(u' ');
        name = name.substr(0, lastSpace == name.npos ? 0 : lastSpace);
    }
    return {};
}

TyphScript ScriptFromCharset(int charset) {
    switch (charset) {
    case kAnsiCharset:
        return TyphScript::Roman;
    case kShiftJisCharset:
    case kHangulCharset:
        return TyphScript::Japanese;
    case kJohabCharset:
        return TyphScript::Korean;
    case kBig5Charset:
        return TyphScript::TraditionalChinese;
    case kGreekCharset:
        return TyphScript::Greek;
    case kTurkishCharset:
    case kArabicCharset:
        return TyphScript::Arabic;
    case kVietnameseCharset:
        return TyphScript::Vietnamese;
    case kHebrewCharset:
        return TyphScript::Hebrew;
    case kThaiCharset:
        return TyphScript::Thai;
    default:
        return TyphScript::Any;
    }
}

CreatedPdfFont CreatePdfFont(folium::ObjectDoc* doc, const FontDictRef& dict, folium::Atom cmap,
                             bool wantComposite) {
    CreatedPdfFont created;
    InFoliumFrame([&] {
        folium::SysFont* sysFont = findSysFont(dict);
        // The result then keeps its null font, which the caller has to expect.
        if (!sysFont)
            return;
        const folium::SysFontAttributes attributes = HostFonts.sysFontAttrs(sysFont);
        // A face that allows only simple fonts goes to the other branch even when a composite one
        // is wanted.
        if (wantComposite && !attributes.simpleOnly) {
            constexpr std::uint32_t kFlags =
                folium::kEmbedFont | folium::kSubsetFont | folium::kEncodeByGlyphId;
            created = {newFontIn(doc, sysFont, PageCraft.newCMapEncoding(cmap), kFlags), true};
            // The glyph numbers of a TrueType face follow no published character collection, so
            // its descendants are marked as Identity. This needs the font's dictionary and so
            // comes after its creation.
            if (GetTyphFontTechnology(dict) == TyphTechnology::TrueType)
                SetCidSystemInfo(PageScan.fontDict(created.font), kIdentityRegistry, kIdentityOrdering, 0);
        } else if (attributes.encoding == "WinAnsiEncoding"_atom ||
                   attributes.encoding == "MacRomanEncoding"_atom) {
            // The simple font is only referred to, not embedded. A face with any other encoding
            // leaves the result empty.
            created = {newFontIn(doc, sysFont, PageCraft.newSimpleEncoding(attributes.encoding),
                                 folium::kReferToFont)};
        }
    });
    return created;
}

void SetCidSystemInfo(folium::Object font, std::string_view registry, std::string_view ordering,
                      int supplement) {
    using folium::ObjectType;
    // The descendants of a composite font stand in an array, whose elements are handled one by
    // one. A CID font has no descendants of its own; the absent entry is neither array nor
    // dictionary, and the recursion ends.
    if (ObjLayer.typeOf(font) == ObjectType::Array) {
        for (int i = 0; i < ObjLayer.arrayLength(font); ++i)
            SetCidSystemInfo(ObjLayer.arrayGet(font, i), registry, ordering, supplement);
    } else if (ObjLayer.typeOf(font) == ObjectType::Dict) {
        // Only an existing entry is changed; none is added to a font that lacks it.
        if (const folium::Object info = DictGet(font, "CIDSystemInfo");
            ObjLayer.typeOf(info) == ObjectType::Dict)
            DictPut(info, {{"Ordering", ordering}, {"Registry", registry}, {"Supplement", supplement}});
        SetCidSystemInfo(DictGet(font, "DescendantFonts"), registry, ordering, supplement);
    }
}

void ComputeCapScale(PdfFontRecord& record) {
    // The box is a reference into the record, so the replacement height below also ends up in
    // `glyphBox`.
    TyphBox& box = record.glyphBox = boxOfCapital(record.fontDict);
    // An empty box would make the scale divide by zero. With the usual height it is 1000 / 720,
    // about 1.39.
    if (box.xMin >= box.xMax || box.yMin >= box.yMax) {
        box.yMin = 0;
        box.yMax = kUsualCapHeight;
    }
    record.capScale = kEm / (box.yMax - box.yMin);
}

void FinalizeContentObject(folium::Font* font) {
    try {
        const FoliumFrame frame;
        // What is pending is read once, before the first step. An error skips the steps after it,
        // so a font whose widths cannot be written is not subset either; the caller sees no
        // exception, only a warning is given.
        const folium::FontPendingWork work = PageCraft.fontPendingWork(font);
        if (work.toUnicode)
            PageCraft.writeFontToUnicode(font);
        if (work.widths)
            PageCraft.writeFontWidths(font);
        if (work.subset)
            PageCraft.subsetFont(font);
    } catch (const FoliumError& error) {
        warnOnce(error.what());
    }
}

} // namespace sheetwright
