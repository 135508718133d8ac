/*
 * Checks that text set in the created PDF fonts looks right and can be extracted again. A record
 * is built from a face name, text is encoded and placed with it, and the saved page is read back
 * both as text and as a picture. In the subset test the fonts are finalized only after the last
 * text has been shown and before saving.
 */
#include "module/text/fonts/EngineFace.h"
#include "module/text/fonts/HiddenTextFont.h"
#include "module/text/fonts/PdfFontRecord.h"
#include "module/text/fonts/TextEncoding.h"
#include "module/text/fonts/UprightCharacters.h"
#include "tests/support/FoliumFixture.h"

#include <gmock/gmock.h>

namespace sheetwright::test {
namespace {

using testing::ElementsAre;

class PdfFonts : public FoliumFixture {
protected:
    // The lookup of the PostScript name also receives the record and marks in it the styles that
    // must be imitated. Whether the font is composite is taken from the result of the creation,
    // not from the request.
    PdfFontRecord faceRecord(std::u16string_view name, bool bold = false, bool italic = false,
                             bool composite = true) {
        const FontSetRef set = CreateTextFontSet();
        PdfFontRecord record{.kind = PdfFontKind::FontEngine};
        record.fontDict = TyphFindFont(set, FindPostScriptFontName(record, set, name, bold, italic).text(),
                                       TyphScript::Any);
        const CreatedPdfFont created = CreatePdfFont(doc, record.fontDict, "Identity-H"_atom, composite);
        record.pdfFont = created.font;
        record.composite = created.composite;
        return record;
    }

    /// Gives the width of the text.
    double show(const PdfFontRecord& record, std::u16string_view text, double y) {
        // The matrix sets the text at size 30 and starts it at x = 20. The advance is measured for
        // size 1, hence the factor 30 in the result.
        const auto element = PageCraft.newText();
        PageCraft.textAdd(element, EncodeTextForFont(record, text, false).codes, record.pdfFont,
                          PageScan.defaultGState(), {}, {30, 0, 0, 30, 20, y});
        add(element);
        return 30 * PageScan.textRunAdvance(element, 0).x;
    }
};

TEST_F(PdfFonts, SubsetsShowTheirTextAndGiveItBack) {
    const PdfFontRecord trueType = faceRecord(u"Arial");
    const PdfFontRecord sameFace = faceRecord(u"Liberation Sans");
    const PdfFontRecord cidKeyed = faceRecord(u"Noto Sans CJK SC");
    const double latinWidth = show(trueType, u"Wall é-1", 300);
    show(sameFace, u"Стена", 200);
    const double chineseWidth = show(cidKeyed, u"图一𠮷A", 100);
    for (const PdfFontRecord* record : {&trueType, &sameFace, &cidKeyed})
        FinalizeContentObject(record->pdfFont);

    const Pdf pdf = save();
    EXPECT_TRUE(pdf.isSound());
    EXPECT_EQ(pdf.page(0).text(), "Wall é-1 Стена 图一𠮷A");
    // Three records but two fonts: Arial and Liberation Sans resolve to the same face and share
    // one.
    EXPECT_EQ(pdf.objectsWith("/Subtype", "/Type0").size(), 2U);
    // Small enough only if the fonts are embedded as subsets.
    EXPECT_LT(pdf.bytes().size(), 12'000U);

    const Picture& picture = pdf.page(0).picture();
    // Ink ends a little off the advance width because of the space beside the last glyph, hence
    // the tolerance.
    EXPECT_NEAR(picture.inkBounds(Box{{0, 290}, {400, 340}}).max.x, 20 + latinWidth, 3);
    // Each Chinese glyph is 30 wide, so the second one spans 50 to 80. The box below stays one
    // unit inside that, clear of its neighbours.
    EXPECT_NEAR(picture.inkBounds(Box{{0, 90}, {400, 140}}).max.x, 20 + chineseWidth, 2);
    // The second character is one horizontal bar, so the glyph ids still select their glyphs.
    EXPECT_LT(picture.inkBounds(Box{{51, 90}, {79, 140}}).height(), 5);
}

TEST_F(PdfFonts, TheHiddenFontShowsNothingAndGivesEveryCodeBack) {
    const PdfFontRecord hidden{.kind = PdfFontKind::Shx, .pdfFont = CreateNotDefSpecialFont(document)};
    // Five characters, each one em wide, give 150 although nothing is visible.
    EXPECT_EQ(show(hidden, u"Øÿ Ā图", 200), 5 * 30);

    const Pdf pdf = save();
    EXPECT_EQ(pdf.page(0).text(), "Øÿ Ā图");
    EXPECT_EQ(pdf.page(0).picture().inkShare(pdf.page(0).mediaBox()), 0);
}

TEST_F(PdfFonts, AStyleThatTheFaceLacksIsImitated) {
    // The family has a real face for bold italic, so neither style is imitated.
    const PdfFontRecord real = faceRecord(u"Arial Extra Words", true, true);
    EXPECT_FALSE(real.syntheticBold || real.syntheticItalic || real.verticalFace);

    // The "@" asks for the vertical face. A bold face exists and is used, so only the slant has to
    // be imitated.
    const PdfFontRecord slanted = faceRecord(u"@Noto Sans CJK JP", true, true);
    EXPECT_STREQ(GetTyphFontName(slanted.fontDict).text(), "NotoSansCJKjp-Bold");
    EXPECT_TRUE(slanted.syntheticItalic && slanted.verticalFace && !slanted.syntheticBold);
}

TEST_F(PdfFonts, CharactersThatAFontCannotShowAreListed) {
    // The result lists positions in the text: 1 and 4 are the two Chinese characters, while the
    // Cyrillic letter at 3 is available.
    EXPECT_THAT(EncodeTextForFont(faceRecord(u"Arial"), u"a图 Ж纸", true).missing, ElementsAre(1, 4));

    const PdfFontRecord simple = faceRecord(u"Arial", false, false, false);
    // A simple font has one byte per character. The euro sign is 0x80, and the Cyrillic letter has
    // no code, so it becomes "?" and its position is reported.
    const EncodedText encoded = EncodeTextForFont(simple, u"€Жa", false);
    EXPECT_EQ(encoded.codes, "\x80?a");
    EXPECT_THAT(encoded.missing, ElementsAre(1));
    show(simple, u"€5", 200);
    EXPECT_EQ(save().page(0).text(), "€5");
}

TEST_F(PdfFonts, WhatStandsUprightDependsOnScriptAndFace) {
    using enum TyphScript;
    const struct {
        char16_t character;
        TyphScript script;
        bool ifCidKeyed, otherwise;
    } cases[] = {{u'、', Japanese, true, true},          {u'a', Japanese, false, false},
                 {u'°', Japanese, false, true},          {u'∥', Korean, true, true},
                 {u'┃', Japanese, true, false},          {u'Ж', Roman, false, false},
                 {u'•', TraditionalChinese, true, true}, {u'•', SimplifiedChinese, false, false}};
    // Kind A is the answer for CID-keyed faces and kind B for the others. The degree sign differs
    // between the two, and the bullet differs between the two Chinese scripts.
    for (const auto& c : cases) {
        EXPECT_EQ(IsSpecialCharKindA(c.character, c.script), c.ifCidKeyed) << int{c.character};
        EXPECT_EQ(IsSpecialCharKindB(c.character, c.script), c.otherwise) << int{c.character};
    }
}

} // namespace
} // namespace sheetwright::test
