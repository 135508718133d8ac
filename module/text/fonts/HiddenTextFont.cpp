/*
 * Builds the PDF objects of a composite font whose single glyph draws nothing, and makes a font of
 * them. They nest: the Type 0 font holds the CID font, which holds the descriptor with the
 * embedded font program. The first two are responsible for the codes and the widths, and a
 * ToUnicode map leads from the codes back to characters.
 */
#include "module/text/fonts/HiddenTextFont.h"

#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"
#include "module/resources/NotDefSpecial.h"
#include "runtime/system/Diagnostics.h"

namespace sheetwright {
namespace {

constexpr int kSymbolicFont = 4;
constexpr int kStemWidth = 20;

folium::Object makeDescriptor(folium::ObjectDoc* doc, folium::Atom name) {
    return ObjLayer.makeIndirect(MakeDict(
        doc,
        {{"Type", "FontDescriptor"_atom},
         {"FontName", name},
         {"Flags", kSymbolicFont},
         {"FontBBox", MakeArray(doc, {0, 0, kNotDefSpecialEm, kNotDefSpecialEm})},
         {"ItalicAngle", 0},
         {"Ascent", kNotDefSpecialEm},
         {"Descent", 0},
         {"CapHeight", kNotDefSpecialEm},
         {"XHeight", kNotDefSpecialEm},
         {"StemV", kStemWidth},
         {"StemH", kStemWidth},
         {"MissingWidth", kNotDefSpecialEm},
         {"FontFile3", MakeStream(doc, NotDefSpecialFontProgram(), {{"Subtype", "CIDFontType0C"_atom}})}}));
}

folium::Object makeCidFont(folium::ObjectDoc* doc, folium::Atom name) {
    const folium::Object systemInfo =
        MakeDict(doc, {{"Registry", kIdentityRegistry}, {"Ordering", kIdentityOrdering}, {"Supplement", 0}});
    // There are no single widths, so the default applies to all CIDs, even those without a glyph.
    // At 1000 thousandths a code is one unit wide, and `HiddenTextWriter` relies on this when it
    // stretches the unit square over a character.
    return ObjLayer.makeIndirect(MakeDict(doc, {{"Type", "Font"_atom},
                                                {"Subtype", "CIDFontType0"_atom},
                                                {"BaseFont", name},
                                                {"CIDSystemInfo", systemInfo},
                                                {"FontDescriptor", makeDescriptor(doc, name)},
                                                {"DW", kNotDefSpecialEm}}));
}

folium::Object makeType0Font(folium::ObjectDoc* doc) {
    const folium::Atom name = FoliumCore.atomFromString(kNotDefSpecialName);
    const folium::Object toUnicode =
        MakeStream(doc, NotDefSpecialToUnicodeCMap(), {{"Filter", "FlateDecode"_atom}});
    // Identity-H reads two bytes, high byte first, as the CID: 00 41 is CID 65, which ToUnicode
    // gives back as U+0041, the letter A.
    return ObjLayer.makeIndirect(MakeDict(doc, {{"Type", "Font"_atom},
                                                {"Subtype", "Type0"_atom},
                                                {"BaseFont", name},
                                                {"Encoding", "Identity-H"_atom},
                                                {"DescendantFonts", MakeArray(doc, {makeCidFont(doc, name)})},
                                                {"ToUnicode", toUnicode}}));
}

} // namespace

folium::Ref<folium::Font> CreateNotDefSpecialFont(folium::Document* document) {
    folium::Ref<folium::Font> font;
    InFoliumFrame([&] {
        folium::ObjectDoc* doc = DocTree.objLayerDoc(document);
        font = PageCraft.newFontFromDict(makeType0Font(doc));
        PageCraft.attachFont(font, doc);
    });
    // A missing font does not stop the caller: it gets null and goes on without hidden text.
    if (!font)
        warnOnce("text in stroke fonts cannot be made searchable");
    return font;
}

} // namespace sheetwright
