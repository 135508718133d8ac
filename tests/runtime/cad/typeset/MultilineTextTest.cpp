/*
 * Lays out multiline texts and checks where the fragments land and what format they carry.
 * Contents go through a written and reopened drawing; the first entity in it is exploded, and its
 * fragments are turned into one line of text to compare. Later tests cover columns, which can be
 * stored in several ways, and scaling.
 */
#include "runtime/cad/entities/text/AcDbMText.h"
#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "runtime/system/Text.h"
#include "tests/runtime/cad/typeset/OpenDrawing.h"

#include <sstream>

namespace sheetwright::test {
namespace {

// At the height 21 the stroke font's units are the drawing's: an H advances by 22 and its ink ends at 16,
// a space is 20 wide, and lines are 35 apart.
Entity note(const std::string& contents, const Tags& more = {}) {
    return mtext(contents, {0, 0}, 21).with(more);
}

// The drawing lives only for this expression, so the fragments are handed back by value. Further
// entities matter only where the first one refers to them.
std::vector<AcDbMTextFragment> fragmentsOf(const Entities& entities) {
    return OpenDrawing(Drawing().addAll(entities)).entity<AcDbMText>().explodeFragments();
}

// Written as [text]x,y in fragment order, with positions rounded to whole units.
std::string placesOf(const Entities& entities) {
    std::ostringstream places;
    for (const AcDbMTextFragment& fragment : fragmentsOf(entities)) {
        places << (places.tellp() > 0 ? " " : "") << '[' << toUtf8(fragment.text) << ']'
               << std::lround(fragment.location.x) << ',' << std::lround(fragment.location.y);
    }
    return places.str();
}

TEST(MultilineText, PlacesItsLines) {
    // In a width of 100, "H H" takes 58, but "H H HH" would take 122 and breaks. A word of 148
    // stays whole on a line of its own. With \~ for the spaces the same 122 may not break.
    const Tags wide{{41, 100.0}};
    // Attachment 5 centres the text: two lines are 21 + 35 = 56 high, so the first baseline is at
    // 28 - 21 = 7. Indents, tab stops and paragraph gaps are multiples of the text height: l2
    // gives 42, and the right tab tr5 ends HH at 105, so it starts at 105 - 44 = 61. With 73 at 2
    // the spacing is exact, 35 * 2 = 70, however tall the line is.
    const std::pair<Entity, std::string> cases[] = {
        {note(R"(H\PH^J\PH)"), "[H]0,-21 [H]0,-56 [H]0,-126"},
        {note(R"(H\PHH)", {{71, 5}}), "[H]-8,7 [HH]-19,-28"},
        {note("Hp", {{71, 7}}), "[Hp]0,7"},
        {note("H", pointTags(210, {0, 0, -1})), "[H]0,21"},
        {note("     H", wide), "[H]0,-56"},
        {note("H", {{71, 9}, {50, 90.0}}), "[H]0,-16"},
        {note("H H HH HHHHHHH H", wide), "[H H]0,-21 [HH]0,-56 [HHHHHHH]0,-91 [H]0,-126"},
        {note(R"(H\~H\~HH HH)", wide), "[H\u00A0H\u00A0HH]0,-21 [HH]0,-56"},
        {note(R"(H\P\H2x;H)"), "[H]0,-21 [H]0,-84"},
        {note(R"(H\P\H2x;H)", {{73, 2}, {44, 2.0}}), "[H]0,-21 [H]0,-91"},
        {note(R"(\pxqr;H\P\pqc,b1;H\P\pq*,b*;H)", wide), "[H]84,-21 [H]42,-77 [H]0,-112"},
        {note(R"(\pxqj;H H HHH)", wide), "[H ]0,-21 [H]84,-21 [HHH]0,-56"},
        {note(R"(\pxi-2,l2;H^IHH HH)", wide), "[H]0,-21 [HH]42,-21 [HH]42,-56"},
        {note(R"(H^IH\P\pxtr5;^IHH)"), "[H]0,-21 [H]84,-21 [HH]61,-56"},
        {note(R"(\A1;H\S1^ 2;)"), "[H]0,-36 [1]22,-21 [2]22,-50"},
        {note(R"({\W2;H}{\T2;HH}H)"), "[H]0,-21 [HH]44,-21 [H]132,-21"},
        {note(R"(HH\PH)", {{72, 3}}), "[HH]11,0 [H]46,0"},
        {note(R"(a\\b\{%%c\z}}\H;\)"), R"([a\b{Ø\z\]0,-21)"},
    };
    for (const auto& [entity, expected] : cases)
        EXPECT_EQ(placesOf({entity}), expected);
}

TEST(MultilineText, CodesSetTheFormatUntilTheirGroupEnds) {
    // \c takes its number with red in the low byte, so 255 is 0xFF0000. The j within the group is
    // drawn as a symbol of its font, while the j after it gets back colour 5 and height 21 from
    // the entity.
    const auto fragments =
        fragmentsOf({note(R"({\fArial|b1|i0|c0|p34;\H7;\Q45;\L\c255;a\l\C3;b}{\Fgdt;j}j)").colour(5)});
    ASSERT_EQ(fragments.size(), 4U);
    const AcGiTextStyle& style = fragments[0].style;
    EXPECT_EQ(style.font, (AcGiFontDescriptor{u"Arial", true}));
    EXPECT_EQ(style.textSize, 7);
    EXPECT_NEAR(std::tan(style.obliquingAngle), 1, 1e-9);
    EXPECT_TRUE(style.underlined && !fragments[1].style.underlined);
    EXPECT_EQ(fragments[0].color.trueColor(), 0xFF0000U);
    EXPECT_EQ(fragments[1].color.colorIndex(), 3);
    EXPECT_EQ(toUtf8(fragments[2].text + fragments[3].text), "⌖j");
    EXPECT_EQ(fragments[3].color.colorIndex(), 5);
    EXPECT_EQ(fragments[3].style.textSize, 21);
}

TEST(MultilineText, GivesAFragmentForEachCharacterOfAConvertedText) {
    // Each character has a colour of its own.
    const std::string contents = R"(\W  0.50;\C4; \C3;H\L\C4;\{\C3;%%d\C4; )";
    EXPECT_EQ(placesOf({note(contents)}), "[ ]0,-21 [H]10,-21 [{]21,-21 [°]28,-21 [ ]35,-21");
}

TEST(MultilineText, FlowsIntoColumnsHoweverTheyAreStored) {
    const std::string lines = R"(A\PB\PC)";
    // A column is 60 high, so a third line at -91 doesn't fit. It moves to the top of the next
    // column, at 100 + 10 = 110.
    const std::string expected = "[A]0,-21 [B]0,-56 [C]110,-21";
    // A 1070 with a group code comes before its value, as 48 does before the width of 100. Code 50
    // is followed by a count and that many heights. The second list links the entity that holds
    // the next column.
    const Tags info{{1001, "ACAD"},
                    {1000, "ACAD_MTEXT_COLUMN_INFO_BEGIN"},
                    {1070, 75},
                    {1070, 2},
                    {1070, 76},
                    {1070, 2},
                    {1070, 48},
                    {1040, 100.0},
                    {1070, 49},
                    {1040, 10.0},
                    {1070, 50},
                    {1070, 2},
                    {1040, 60.0},
                    {1040, 0.0},
                    {1000, "ACAD_MTEXT_COLUMN_INFO_END"},
                    {1000, "ACAD_MTEXT_COLUMNS_BEGIN"},
                    {1070, 47},
                    {1070, 2},
                    {1005, handleOf("second")},
                    {1000, "ACAD_MTEXT_COLUMNS_END"}};

    EXPECT_EQ(placesOf({note(lines, {{46, 60.0}, {75, 1}, {76, 2}, {48, 100.0}, {49, 10.0}})}), expected);
    EXPECT_EQ(
        placesOf({note(
            lines,
            {{101, "Embedded Object"}, {41, 60.0}, {71, 2}, {72, 0}, {44, 100.0}, {45, 10.0}, {73, 1}})}),
        expected);
    EXPECT_EQ(placesOf({note(lines, info), note("").named("second")}), expected);
    // Here the text itself is divided between the two entities, and the result must be the same.
    EXPECT_EQ(placesOf({note(R"(A\PB)", info), note("C").named("second")}), expected);
}

TEST(MultilineText, ScalingAlsoScalesAbsoluteHeightsAndTheMask) {
    const OpenDrawing drawing(Drawing().add(note(R"(\H42;H)", {{41, 100.0}, {90, 3}, {45, 2.0}})));
    AcDbMText& text = drawing.entity<AcDbMText>();
    ASSERT_EQ(text.transformBy(AcGeMatrix3d::scaling(2)), Acad::eOk);
    // The scaled text is 200 wide and, with \H42 doubled, 84 high. The mask factor of 2 adds one
    // text height around it, 21 * 2 = 42: from -42 to 242 across, and from -84 - 42 = -126 up to
    // 42.
    EXPECT_THAT(boxOf(text).min, IsAt(Point{-42, -126}));
    EXPECT_THAT(boxOf(text).max, IsAt(Point{242, 42}));
}

} // namespace
} // namespace sheetwright::test
