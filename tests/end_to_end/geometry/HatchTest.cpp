/*
 * Converts small drawings that hold hatches, multi-polygons and wipeouts, and probes the resulting
 * pages for ink and colour. The helpers build DXF tag lists: a boundary loop, a pattern
 * definition, and an entity that joins them in the order the format asks for. Each test then adds
 * entities to a drawing, converts it, and samples points given in drawing units through model().
 * The expected values come from plain geometry, so the size of a loop and the points probed in it
 * have to be changed together.
 */
#include "tests/support/Convert.h"

#include <gmock/gmock.h>

#include <numbers>

namespace sheetwright::test {
namespace {

using testing::HasSubstr;

// Builds a polyline boundary: group 72 says that there are no bulges, 73 that it is closed. The 4
// in group 93 has to match the vertices written after it. The side is a full width, so a side of
// 20 reaches 10 from the centre.
Tags squareLoop(double side, Point centre = {}) {
    Tags tags = {{92, 2}, {72, 0}, {73, 1}, {93, 4}};
    for (const Vertex& vertex : square(side, centre))
        tags = tags + Tags{{10, vertex.x}, {20, vertex.y}};
    return tags + Tags{{97, 0}};
}

/// A line along the bottom, a half circle on the right, a spline along the top and a half ellipse on the
/// left.
Tags loopOfEveryEdgeKind() {
    // The four edges join end to end. The line ends at (30, -20), where the arc of radius 20
    // starts; that arc ends at (30, 20), where the spline starts. The ellipse has its major axis
    // pointing up from (-30, 0), so it runs from (-30, 20) through (-40, 0) back to (-30, -20).
    return {{92, 1},     {93, 4},                                                                //
            {72, 1},     {10, -30.0}, {20, -20.0}, {11, 30.0}, {21, -20.0},                      //
            {72, 2},     {10, 30.0},  {20, 0.0},   {40, 20.0}, {50, 270.0}, {51, 90.0}, {73, 1}, //
            {72, 4},     {94, 2},     {73, 0},     {74, 0},    {95, 6},     {96, 3},             //
            {40, 0.0},   {40, 0.0},   {40, 0.0},   {40, 1.0},  {40, 1.0},   {40, 1.0},           //
            {10, 30.0},  {20, 20.0},  {10, 0.0},   {20, 50.0}, {10, -30.0}, {20, 20.0},          //
            {72, 3},     {10, -30.0}, {20, 0.0},   {11, 0.0},  {21, 20.0},  {40, 0.5},  {50, 0.0},
            {51, 180.0}, {73, 1},     {97, 0}};
}

// The values go straight into group 75 and also set the place of each hatch in the style test, so
// their order matters.
enum IslandStyle { kNormal, kOuter, kIgnore };

// Without pattern tags the hatch is marked solid in group 70. The pattern has to follow groups 75
// and 76 and precede the seed count in 98.
Entity hatch(const Tags& loops, IslandStyle style, const Tags& pattern = {}) {
    return {"HATCH", Tags{{100, "AcDbHatch"}, {2, "FILL"}, {70, pattern.empty() ? 1 : 0}, {91, 1}} + loops +
                         Tags{{75, style}, {76, 1}} + pattern + Tags{{98, 0}}};
}

// One family of horizontal lines through the origin, without dashes. The spacing is the y part of
// the offset from one line to the next.
Tags levelLines(double spacing) {
    return {{78, 1}, {53, 0.0}, {43, 0.0}, {44, 0.0}, {45, 0.0}, {46, spacing}, {79, 0}};
}

TEST(Hatch, EveryEdgeKindAndAnIslandCoverTheRightArea) {
    // Rectangle 2400, half circle 200 pi, half ellipse with half axes 20 and 10 100 pi, less 400
    // for the island. The spline is a parabola that rises 15 above its base of 60, so it adds 2/3
    // * 60 * 15 = 600. The total is about 3542.
    constexpr double kArea = 60 * 40 + std::numbers::pi * (200 + 100) + 600 - 400;
    const Tags loops = loopOfEveryEdgeKind() + squareLoop(20);
    // Pattern lines only 0.1 apart overlap once they are stroked, so the third hatch should cover
    // the same area as the solid ones.
    for (const Entity& entity :
         {hatch(loops, kNormal), hatch(loops, kOuter), hatch(loops, kNormal, levelLines(0.1))}) {
        // The second layer has a dashed linetype, which must not break up the lines of a pattern.
        for (const char* layer : {"0", "Dashed"}) {
            const Pdf pdf = convert(Drawing{}.layer("Dashed", {.linetype = "Dashed"}).add(entity.on(layer)));
            // The box is 100 by 100 units, so its share of ink times 10,000 is an area in square
            // units.
            EXPECT_NEAR(pdf.page(0).picture().inkShare({model(-50, -50), model(50, 50)}) * 100 * 100, kArea,
                        kArea * 0.04);
            EXPECT_FALSE(pdf.page(0).hasInkAt(model(0, 0)));
        }
    }
}

TEST(Hatch, TheStyleDecidesWhichIslandsStayEmpty) {
    Drawing drawing;
    for (const IslandStyle style : {kNormal, kOuter, kIgnore}) {
        // Squares of side 60 set 70 apart leave a gap of 10 between the hatches.
        const Point centre{int{style} * 70.0, 0};
        drawing.add(hatch(squareLoop(60, centre) + squareLoop(40, centre) + squareLoop(20, centre), style));
    }
    const Pdf pdf = convert(drawing);
    for (const IslandStyle style : {kNormal, kOuter, kIgnore}) {
        // The nested squares reach 30, 20 and 10 from their centre. So 25 is in the outer ring, 15
        // in the middle one and 0 in the innermost square, which the normal style fills again.
        EXPECT_TRUE(pdf.page(0).hasInkAt(model(style * 70 + 25, 0))) << style;
        EXPECT_EQ(pdf.page(0).hasInkAt(model(style * 70 + 15, 0)), style == kIgnore) << style;
        EXPECT_EQ(pdf.page(0).hasInkAt(model(style * 70, 0)), style != kOuter) << style;
    }
}

TEST(Hatch, AHugePatternCostsOnlyWhatThePageShows) {
    const Pdf pdf = convert(Drawing{}.add(hatch(squareLoop(1e8), kNormal, levelLines(10))));
    EXPECT_NEAR(pdf.page(0).subpaths().size(), 29, 3);
}

TEST(Hatch, TooDenseAPatternEndsWithAWarning) {
    const ScratchFolder folder;
    const std::string file =
        folder.write("dense.dxf", Drawing{}.add(hatch(squareLoop(100), kNormal, levelLines(1e-9))).dxf());
    // The program is run directly because the test needs its exit status: giving up on a pattern
    // is a warning, not a failure.
    const Outcome outcome = runSheetwright({"convert", file});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.errors, HasSubstr("too dense"));
}

TEST(Hatch, GradientsHaveTheirEndColours) {
    // Each case names a point where the first colour is expected and one where the second is. The
    // points lie just inside the square, whose edges are 50 from the centre.
    const struct {
        const char* name;
        Point first, second;
    } cases[] = {{"LINEAR", {-49, 0}, {49, 0}},
                 {"CYLINDER", {49.3, 30}, {0, 30}},
                 {"SPHERICAL", {49.3, 49.3}, {0, 0}},
                 {"INVSPHERICAL", {0, 0}, {49.3, 49.3}}};
    for (const auto& [name, first, second] : cases) {
        // Two colour stops: red at 0 and blue at 1.
        const Tags gradient = {{450, 1},        {452, 0},   {453, 2},        {463, 0.0},
                               {421, 0xFF0000}, {463, 1.0}, {421, 0x0000FF}, {470, name}};
        const Pdf pdf = convert(
            Drawing{}.add(hatch(squareLoop(100) + squareLoop(10, {25, -25}), kNormal).with(gradient)));
        EXPECT_THAT(pdf.page(0).colourAt(model(first.x, first.y)), LooksLike(kRed)) << name;
        EXPECT_THAT(pdf.page(0).colourAt(model(second.x, second.y)), LooksLike(kBlue)) << name;
        EXPECT_FALSE(pdf.page(0).hasInkAt(model(25, -25))) << name;
    }
}

TEST(MPolygon, IsFilledAndOutlinedInTwoColours) {
    // Group 63 gives the fill colour, while the outline takes the colour of the entity. The offset
    // in groups 11 and 21 moves the square's centre to (60, 0), so its right edge is at x = 80,
    // where the 2 mm outline is probed.
    const Entity polygon{"MPOLYGON", Tags{{100, "AcDbMPolygon"}, {2, "SOLID"}, {71, 1}, {91, 1}} +
                                         squareLoop(40) + Tags{{76, 1}, {63, 5}, {11, 60.0}, {21, 0.0}}};
    const Pdf pdf = convert(Drawing{}.add(polygon.colour(1).lineWeight(200)));
    EXPECT_THAT(pdf.page(0).colourAt(model(60, 0)), LooksLike(kBlue));
    EXPECT_THAT(pdf.page(0).colourAt(model(80, 0)), LooksLike(kRed));
}

TEST(Wipeout, HidesWhatLiesUnderItAndNothingElse) {
    // Pixel y points down, so this triangle has its corner at the lower left.
    const Entity wipeout{"WIPEOUT", pointTags(10, {-20, -20}) + pointTags(11, {40, 0}) +
                                        pointTags(12, {0, 40}) +
                                        Tags{{13, 1.0},
                                             {23, 1.0},
                                             {70, 7},
                                             {280, 1},
                                             {14, -0.5},
                                             {24, 0.5},
                                             {14, 0.5},
                                             {24, 0.5},
                                             {14, -0.5},
                                             {24, -0.5}}};
    // The order of adding is the drawing order: the wipeout covers the solid before it but not the
    // line after it. The triangle fills the half of its square where x + y is below 0, so (-10,
    // -10) is hidden and (10, 10) is not. The last probe is inside the triangle, on the line.
    const Pdf pdf = convert(Drawing{}.add(solid(square(100))).add(wipeout).add(line({-50, -5}, {50, -5})));
    EXPECT_FALSE(pdf.page(0).hasInkAt(model(-10, -10)));
    EXPECT_TRUE(pdf.page(0).hasInkAt(model(10, 10)));
    EXPECT_TRUE(pdf.page(0).hasInkAt(model(-10, -5)));
}

TEST(Hatch, APatternThatIsOnlyNamedIsKnown) {
    const auto named = [](const char* name, double scale) {
        const Entity entity{"HATCH", Tags{{100, "AcDbHatch"}, {2, name}, {70, 0}, {91, 1}} + squareLoop(38) +
                                         Tags{{75, 0}, {76, 1}, {52, 0.0}, {41, scale}, {77, 1}, {78, 0}}};
        // With metric measurement the lines of "net" are 3.175 apart, which the scale of 2
        // doubles. For "_USER" the same group 41 is the spacing itself.
        return convert(Drawing{}.variable("$MEASUREMENT", {{70, 1}}).add(entity));
    };
    // Both are square grids, 6.35 wide.
    for (const Pdf& pdf : {named("net", 2), named("_USER", 6.35)}) {
        // The square reaches 19 from its centre, so lines fit at 0, 6.35 and 12.7 on both sides,
        // and the next at 19.05 just misses. That is 5 in each direction.
        EXPECT_EQ(pdf.page(0).subpaths().size(), 10U);
        EXPECT_TRUE(pdf.page(0).hasInkAt(model(3, 6.35)));
        EXPECT_TRUE(pdf.page(0).hasInkAt(model(6.35, 3)));
        EXPECT_EQ(pdf.messages, "");
    }
}

} // namespace

} // namespace sheetwright::test
