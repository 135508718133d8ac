/*
 * Builds small drawings in memory, converts them and checks the resulting pages for text, ink and
 * colour at chosen points. The dimension and leader tests get their expected numbers from the
 * "Metric" style of `styledDrawing()`, so a change to that style moves the sampled points.
 * `dimension()` refers to the style by name and adds the points of one kind of dimension. Points
 * are given in model coordinates and turned into page positions by `model()`.
 */
#include "tests/support/Convert.h"

#include <gmock/gmock.h>

namespace sheetwright::test {
namespace {

// Sizes are multiplied by the overall scale in code 40: an arrowhead of 3.0 becomes 6 units long,
// and an extension line runs 2 units past the dimension line. Code 271 asks for one decimal, hence
// texts such as "80.0".
Drawing styledDrawing() {
    return Drawing{}.record("DIMSTYLE", "Metric",
                            {{40, 2.0}, {41, 3.0}, {42, 1.0}, {44, 1.0}, {140, 2.5}, {147, 1.0}, {271, 1}});
}

Entity dimension(int kind, const Tags& points) {
    return {"DIMENSION", Tags{{100, "AcDbDimension"}, {70, kind}, {3, "Metric"}} + points};
}

// Colour 0 in the block means the colour of the dimension, which is 1, red. The empty text shows
// that a dimension with a block gets no measurement of its own besides.
TEST(Dimension, ShowsItsBlockInItsOwnColour) {
    const Pdf pdf = convert(styledDrawing()
                                .block("*D1", {solid(square(10, {20, 30})).colour(0)})
                                .add(dimension(0, Tags{{2, "*D1"}} + pointTags(14, {50, 0})).colour(1)));
    EXPECT_THAT(pdf.page(0).colourAt(model(20, 30)), LooksLike(kRed));
    EXPECT_EQ(pdf.page(0).text(), "");
}

// Ink is sampled beside the text, and the blank point lies where a wrong construction would draw.
// The aligned case measures (0, 0) to (80, 60), so 100, with its line moved 20 units sideways to
// (-12, 16). In the angular cases the arc passes through a given point, which picks the sector:
// 135° rather than 45°, and 270° rather than 90°. The 64 added to kind 6 selects the x ordinate:
// 20 - (-5) = 25.
TEST(Dimension, EveryKindIsDrawnWithoutABlock) {
    const struct {
        Entity entity;
        std::string text;
        std::vector<Point> inked;
        Point blank;
    } cases[] = {
        {dimension(0, pointTags(10, {0, 60}) + pointTags(13, {0, 0}) + pointTags(14, {80, 30})),
         "80.0",
         {{15, 60}, {0, 30}, {80, 61.5}},
         {80, 15}},
        {dimension(1, pointTags(10, {-12, 16}) + pointTags(13, {0, 0}) + pointTags(14, {80, 60})),
         "100.0",
         {{8, 31}, {-6, 8}},
         {40, 30}},
        {dimension(2, pointTags(13, {10, 0}) + pointTags(14, {20, 0}) + pointTags(15, {10, 10}) +
                          pointTags(10, {20, 20}) + pointTags(16, {0, 50})),
         "135°",
         {{-40, 30}, {-30, 0}},
         {48, 14}},
        {dimension(3, pointTags(10, {-40, 0}) + pointTags(15, {40, 0})),
         "Ø80.0",
         {{-25, 0}, {25, 0}},
         {50, 0}},
        {dimension(4, pointTags(10, {0, 0}) + pointTags(15, {0, 60})), "R60.0", {{0, 10}, {0, 50}}, {0, -10}},
        {dimension(5, pointTags(13, {10, 0}) + pointTags(14, {0, 10}) + pointTags(15, {0, 0}) +
                          pointTags(10, {-50, 0})),
         "270°",
         {{-48, 14}, {30, 0}},
         {30, 40}},
        {dimension(6 + 64, pointTags(10, {-5, 0}) + pointTags(13, {20, 10}) + pointTags(14, {20, 50})),
         "25.0",
         {{20, 30}},
         {20, 5}},
    };
    for (const auto& [entity, text, inked, blank] : cases) {
        const Pdf pdf = convert(styledDrawing().add(entity));
        EXPECT_EQ(pdf.page(0).text(), text);
        for (const Point point : inked)
            EXPECT_TRUE(pdf.page(0).hasInkAt(model(point.x, point.y))) << text << point;
        EXPECT_FALSE(pdf.page(0).hasInkAt(model(blank.x, blank.y))) << text;
    }
}

// The override replaces the style's arrow size 3 by 15, and the style's scale of 2 still applies,
// so the head reaches from x = 0 to 30. At (25, 2) it is filled and at (35, 2) it has ended; a
// head of the style's own 6 units would leave both blank.
TEST(Leader, HasAFilledArrowheadOfTheOverriddenSize) {
    const Tags overrides = {{1001, "ACAD"}, {1000, "DSTYLE"}, {1002, "{"},
                            {1070, 41},     {1040, 15.0},     {1002, "}"}};
    const Entity leader{"LEADER", Tags{{3, "Metric"}} + pointTags(10, {0, 0}) + pointTags(10, {60, 0}) +
                                      pointTags(10, {60, 20}) + overrides};
    const Pdf pdf = convert(styledDrawing().add(leader));
    EXPECT_TRUE(pdf.page(0).hasInkAt(model(25, 2)));
    EXPECT_FALSE(pdf.page(0).hasInkAt(model(35, 2)));
    EXPECT_TRUE(pdf.page(0).hasInkAt(model(60, 15)));
}

// The offsets of 10 and -10 in the entity place the red and the blue line, with the green fill
// between them. The round end has its centre at (50, 0) and radius 10, so it touches (60, 0),
// while the start has no cap and leaves (-10, 0) blank.
TEST(Multiline, HasItsElementsFillAndRoundCap) {
    constexpr int kFilledWithRoundEnd = 1 + 1024;
    Tags tags = {{340, handleOf("wall")}, {71, 1}};
    for (const double x : {0, 50})
        tags = tags + pointTags(11, {x, 0}) + pointTags(12, {1, 0}) + pointTags(13, {0, 1}) +
               Tags{{74, 2}, {41, 10.0}, {41, 0.0}, {75, 0}, {74, 2}, {41, -10.0}, {41, 0.0}, {75, 0}};
    const Pdf pdf =
        convert(Drawing{}
                    .object("MLINESTYLE", "wall",
                            {{70, kFilledWithRoundEnd}, {62, 3}, {49, 1.0}, {62, 1}, {49, -1.0}, {62, 5}})
                    .add(Entity{"MLINE", tags}.lineWeight(200)));
    EXPECT_THAT(pdf.page(0).colourAt(model(25, 10)), LooksLike(kRed));
    EXPECT_THAT(pdf.page(0).colourAt(model(25, 0)), LooksLike(kGreen));
    EXPECT_THAT(pdf.page(0).colourAt(model(25, -10)), LooksLike(kBlue));
    EXPECT_TRUE(pdf.page(0).hasInkAt(model(60, 0)));
    EXPECT_FALSE(pdf.page(0).hasInkAt(model(-10, 0)));
}

// A warning counts what is in the drawing, not how often it is drawn: the solid in the block is placed three
// times and seen on three pages, and the region on three pages too.
TEST(Solids, CountOnceInOneWarningHoweverOftenTheyAreDrawn) {
    const ScratchFolder folder;
    const Drawing drawing =
        Drawing{}
            .block("box", {{"3DSOLID", {}}, line({0, 0}, {1, 1})})
            .addAll({insert("box"),
                     insert("box", {.position = {20, 0}}),
                     insert("box", {.position = {40, 0}}),
                     {"REGION", {}}})
            .layout("One", {viewport()})
            .layout("Two", {viewport(), viewport({.centre = {100, 100}, .width = 50, .height = 50})});
    // The drawing goes through a real file because the program is run here with a path, once for
    // each method. Both must report 2: one solid in the block and one region.
    const std::string path = folder.write("solids.dxf", drawing.dxf());
    for (const char* method : {"vector", "plot"}) {
        const Outcome outcome = runSheetwright({"convert", "--method", method, path});
        EXPECT_EQ(outcome.status, 0) << method;
        EXPECT_THAT(outcome.errors, testing::HasSubstr("3-D solid, region or surface not drawn (2 times)\n"))
            << method;
    }
}

// The tick is a slanted stroke through the end of the dimension line at (0, 20), so (3, 23) lies
// on it but on neither the dimension line nor the extension line. "_None" at the same place proves
// that the ink comes from the arrowhead.
TEST(Dimension, AStandardArrowheadNeedsNoBlock) {
    const Entity dimension{"DIMENSION", Tags{{3, "Plan"}, {70, 0}} + pointTags(10, {50, 20}) +
                                            pointTags(13, {0, 0}) + pointTags(14, {50, 0})};
    const auto hasTick = [&](const char* name) {
        return convert(Drawing{}
                           .record("DIMSTYLE", "Plan", {{41, 8.0}, {173, 1}, {6, name}, {7, name}})
                           .add(dimension))
            .page(0)
            .hasInkAt(model(3, 23));
    };
    EXPECT_TRUE(hasTick("ARCHTICK"));
    EXPECT_FALSE(hasTick("_None"));
}

} // namespace

} // namespace sheetwright::test
