/*
 * Explodes multileaders and tolerance frames and checks the pieces by class, colour and extents.
 * The entities are written as tags into a drawing, which is then opened, so reading the tags and
 * looking up styles and blocks are tested along with the layout. Sizes follow from the stroke
 * font, where at height 21 an H advances by 22 and its ink ends at 16.
 */
#include "runtime/cad/entities/text/AcDbFcf.h"
#include "runtime/cad/entities/text/AcDbMLeader.h"
#include "runtime/system/Text.h"
#include "tests/runtime/cad/typeset/OpenDrawing.h"

namespace sheetwright::test {
namespace {

using testing::ElementsAre;

std::vector<std::string> classesOf(const AcDbEntityList& pieces) {
    std::vector<std::string> names;
    for (const auto& piece : pieces)
        names.push_back(toUtf8(piece->isA()->name()));
    return names;
}

/// From a tip at (-100, -50) to a landing that runs from (-20, 0) to the origin.
Entity multileader(const Tags& content, const Tags& overrides) {
    // Sections open with a text that ends in a brace and close with a group of their own: 305 the
    // line, 303 the leader, 301 the context. Codes change meaning between sections, as 304 does
    // here for a text and for a line, so the order of the parts matters.
    const Tags branch = Tags{{302, "LEADER{"}} + pointTags(10, {-20, 0}) + pointTags(11, {1, 0}) +
                        Tags{{40, 20.0}, {304, "LEADER_LINE{"}} + pointTags(10, {-100, -50}) +
                        Tags{{305, "}"}, {303, "}"}};
    return {"MULTILEADER", Tags{{100, "AcDbMLeader"}, {300, "CONTEXT_DATA{"}, {41, 21.0}, {140, 6.0}} +
                               content + branch + Tags{{301, "}"}} + overrides};
}

TEST(Multileader, HasItsStylesLookUnlessItOverridesIt) {
    const Tags content =
        Tags{{174, 6}, {290, 1}, {304, "HH"}} + pointTags(12, {5, 26}) + pointTags(13, {1, 0});
    // The value is too large for an int and turns negative; the low byte stays free for the index,
    // so adding 3 means colour 3.
    const int byIndex = static_cast<int>(0xC3000000);
    const OpenDrawing drawing(
        Drawing()
            .object("MLEADERSTYLE", "style", {{91, byIndex + 3}})
            .add(multileader(content, {{340, handleOf("style")}, {90, 0}, {91, byIndex + 1}}).colour(5))
            .add(multileader(content, {{340, handleOf("style")}, {90, 2}, {91, byIndex + 1}})));

    const AcDbEntityList pieces = drawing.entity<AcDbMLeader>().explode();
    ASSERT_THAT(classesOf(pieces),
                ElementsAre("AcDbMText", "AcDbSolid", "AcDb3dPolyline", "AcDb3dPolyline", "AcDb3dPolyline"));
    EXPECT_EQ(pieces[0]->colorIndex(), 5);
    EXPECT_EQ(pieces[1]->colorIndex(), 3);
    EXPECT_THAT(boxOf(*pieces[1]).min, IsAt(Point{-100, -50}));
    // The text starts at x = 5, and two H end at 5 + 22 + 16 = 43.
    EXPECT_THAT(boxOf(*pieces[4]).max, IsAt(Point{43, 0})) << "the underline ends with the text";
    EXPECT_EQ(drawing.entity<AcDbMLeader>(1).explode()[1]->colorIndex(), 1);
}

TEST(Multileader, ShowsABlockWithItsAttributeValues) {
    // An attribute definition is a text with a tag, so one is made from the other.
    Entity definition = text("", {1, 0}, 21).with({{2, "NUMBER"}}).named("number");
    definition.type = "ATTDEF";
    const Tags content =
        Tags{{296, 1}, {341, blockHandle("Balloon")}} + pointTags(15, {10, 0}) + pointTags(16, {2, 2, 2});
    const OpenDrawing drawing(
        Drawing()
            .block("Balloon", {circle({0, 0}, 5), definition})
            .add(multileader(content, {{170, 0}, {330, handleOf("number")}, {302, "H"}})));

    const AcDbEntityList pieces = drawing.entity<AcDbMLeader>().explode();
    ASSERT_THAT(classesOf(pieces), ElementsAre("AcDbBlockReference", "AcDbAttribute"));
    // The block sits at (10, 0) at twice its size: the circle reaches 10 + 2 * 5 = 20. The H of
    // the attribute starts at 10 + 2 * 1 and ends 32 further on, at 44.
    EXPECT_THAT(boxOf(*pieces[0]).max, IsAt(Point{20, 10}));
    EXPECT_THAT(boxOf(*pieces[1]).max, IsAt(Point{44, 42}));
}

TEST(Tolerance, PutsABoxAroundEachPartOfEachRow) {
    // %%v divides a row into parts and ^J starts a new row; the middle part of the first row is
    // empty.
    const Entity frame{"TOLERANCE", Tags{{3, "Frames"}, {1, "H%%v%%vHH^JH"}} + pointTags(10, {100, 0})};
    const OpenDrawing drawing(
        Drawing().record("DIMSTYLE", "Frames", {{40, 2.0}, {140, 10.5}, {147, 5.0}}).add(frame));
    EXPECT_EQ(drawing.entity<AcDbFcf>().explode().size(), 6U);
    // The style's overall scale doubles its sizes. A row is 21 + 2 * 10 = 41 high, and the first
    // is centred on the insertion point, so two rows reach from 20.5 down to -61.5.
    EXPECT_THAT(boxOf(drawing.entity<AcDbFcf>()).min, IsAt(Point{100, -61.5}));
    EXPECT_THAT(boxOf(drawing.entity<AcDbFcf>()).max, IsAt(Point{190, 20.5}));
}

} // namespace
} // namespace sheetwright::test
