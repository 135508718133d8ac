/*
 * Checks how font faces are looked up by family name, font file name or character, and how a found
 * face measures its glyphs. Lookups return a pointer to a face or null, and they depend on a list
 * of font folders shared by the whole process, which one test changes and puts back. The expected
 * names rely on the DejaVu, Liberation and Noto CJK fonts being installed.
 */
#include "runtime/engines/faces/FaceCatalog.h"

#include "tests/support/Files.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sheetwright::test {
namespace {

std::string nameOf(const Face* face) {
    return face ? face->postScriptName() : "none";
}

TEST(FaceCatalog, FindsAFamilyOrOneWithItsMetricsAndNothingElse) {
    EXPECT_EQ(nameOf(findFace(u"dejavu SANS", false, false)), "DejaVuSans");
    EXPECT_EQ(nameOf(findFace(u"Times New Roman", true, true)), "LiberationSerif-BoldItalic");
    // A known name at the start is not enough: "Arial Imaginary" must not be taken for Arial.
    for (const char16_t* family : {u"txt", u"simplex", u"Sans", u"", u"Arial Imaginary"})
        EXPECT_EQ(nameOf(findFace(family, false, false)), "none");

    // The exact search refuses because the family has no italic. The nearest search gives up the
    // italic, the leading @ and the trailing words, but keeps the bold.
    EXPECT_EQ(nameOf(findFace(u"Noto Sans CJK SC", false, true)), "none");
    EXPECT_EQ(nameOf(findNearestFace(u"@Noto Sans CJK SC Wide Caps", true, true)), "NotoSansCJKsc-Bold");
}

TEST(FaceCatalog, KnowsFacesByTheirFiles) {
    const auto widespread = faceNameOfFontFile(u"ARIALBD.TTF");
    ASSERT_TRUE(widespread);
    EXPECT_EQ(nameOf(findFace(widespread->family, widespread->bold, widespread->italic)),
              "LiberationSans-Bold");
    EXPECT_EQ(faceNameOfFontFile(u"dejavusansmono.ttf").value().family, u"DejaVu Sans Mono");
    EXPECT_FALSE(faceNameOfFontFile(u"romans.shx"));
}

TEST(FaceCatalog, PrefersTheFontFoldersAndPassesOverBrokenFiles) {
    const ScratchFolder folder;
    // Copied as a string before the folders change, since it is compared again at the end.
    const std::string installed = findFace(u"DejaVu Sans", false, false)->path();
    folder.write("broken.ttf", contentOf(installed).substr(0, 300));
    const std::string own = folder.write("own.TTF", contentOf(installed));

    setFontFolders({folder / "absent", folder.path()});
    EXPECT_EQ(findFace(u"DejaVu Sans", false, false)->path(), own);
    // Restores the shared setting, so later lookups do not reach into the scratch folder.
    setFontFolders({});
    EXPECT_EQ(findFace(u"DejaVu Sans", false, false)->path(), installed);
}

TEST(FaceCatalog, AStandInHasTheCharacterAndIsFoundAgainByName) {
    for (const char32_t character : {U'Ж', U'⌀', U'图', U'한'}) {
        const Face* face = findFaceWithCharacter(character, true, true);
        ASSERT_TRUE(face);
        EXPECT_EQ(face->characterOf(face->glyphOf(character)), character);
        // Searches with the face's own flags, as the face found may lack the bold or italic asked
        // for.
        EXPECT_EQ(findFace(face->name().family, face->name().bold, face->name().italic), face);
    }
    EXPECT_FALSE(findFaceWithCharacter(U'\U0010FFF0'));
}

TEST(Face, MeasuresAndOutlinesInEms) {
    const Face& face = *findFace(u"Liberation Sans", false, false);
    EXPECT_NEAR(face.advanceOf(face.glyphOf(U'0')), 0.556, 0.001);
    EXPECT_NEAR(face.metrics().capHeight, 0.688, 0.001);

    const std::vector<OutlineStep> outline = face.outlineOf(face.glyphOf(U'O'));
    // An O has an outer and an inner contour, and each starts with one move.
    EXPECT_EQ(std::ranges::count(outline, OutlineStep::Kind::MoveTo, &OutlineStep::kind), 2);
    const auto top = std::ranges::max(outline, {}, [](const OutlineStep& step) { return step.end.y; });
    EXPECT_NEAR(top.end.y, face.boxOf(face.glyphOf(U'O')).yMax, 0.001);
}

} // namespace
} // namespace sheetwright::test
