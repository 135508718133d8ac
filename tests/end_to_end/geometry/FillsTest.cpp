/*
 * Converts hatches, solids, gradients, wipeouts and one splined polyline, and checks which points
 * end up covered and in what colour. Points are sampled in pairs just inside and just outside an
 * expected edge, so a wrong curve fails on one side or the other. `hatchOfEdges()` assembles a
 * hatch from loops made of `lineEdge()`, `arcEdge()` or raw tags. Where shapes overlap, the order
 * in which they are added to the drawing matters.
 */
#include "tests/support/Convert.h"

namespace sheetwright::test {
namespace {

// A hatch is read by counts and in order: the number of loops, then for each loop its number of
// edges, the edges and a closing count of source objects. The counts are taken from the vectors so
// that they can't disagree with the contents.
Entity hatchOfEdges(const std::vector<std::vector<Tags>>& loops, const Tags& after = {}) {
    Tags tags = Tags{{100, "AcDbHatch"}} + pointTags(10, {}) + pointTags(210, {0, 0, 1}) +
                Tags{{2, "SOLID"}, {70, 1}, {71, 0}, {91, static_cast<int>(loops.size())}};
    for (const std::vector<Tags>& edges : loops) {
        tags = tags + Tags{{92, 1}, {93, static_cast<int>(edges.size())}};
        for (const Tags& edge : edges)
            tags = tags + edge;
        tags.emplace_back(97, 0);
    }
    return {"HATCH", tags + Tags{{75, 0}, {76, 1}, {98, 0}} + after};
}

Tags lineEdge(Point from, Point to) {
    return {{72, 1}, {10, from.x}, {20, from.y}, {11, to.x}, {21, to.y}};
}

// Angles are in degrees, and the final 1 makes the arc run counterclockwise. An end above 360 lets
// it cross zero: 270 to 450 is the right half of a circle.
Tags arcEdge(Point centre, double radius, double startDegrees, double endDegrees) {
    return {{72, 2},          {10, centre.x}, {20, centre.y}, {40, radius}, {50, startDegrees},
            {51, endDegrees}, {73, 1}};
}

TEST(Fills, AHatchOfEveryKindOfEdgeLeavesItsIslandEmptyOnADashedLayer) {
    // The ratio 0.4 makes the half axis in y 0.4 * 50 = 20, so the top is at (0, 50).
    const Tags halfEllipse{{72, 3},   {10, 0.0}, {20, 30.0},  {11, 50.0}, {21, 0.0},
                           {40, 0.4}, {50, 0.0}, {51, 180.0}, {73, 1}};
    // A curve of degree 2 with three control points. Its middle is a quarter of each end plus half
    // of the middle point: x = -12.5 - 45 - 12.5 = -70.
    const Tags parabola{{72, 4},     {94, 2},    {73, 0},     {74, 0},   {95, 6},     {96, 3},
                        {40, 0.0},   {40, 0.0},  {40, 0.0},   {40, 1.0}, {40, 1.0},   {40, 1.0},
                        {10, -50.0}, {20, 30.0}, {10, -90.0}, {20, 0.0}, {10, -50.0}, {20, -30.0}};
    // The line stops short of the arc.
    const Entity hatch = hatchOfEdges(
        {{lineEdge({-50, -30}, {49, -30}), arcEdge({50, 0}, 30, 270, 450), halfEllipse, parabola},
         {arcEdge({0, 0}, 10, 0, 360)}});

    // The layer's dashes must not turn the filled area into dashed lines.
    const Pdf pdf = convert(Drawing{}.layer("A", {.linetype = "Dashed"}).add(hatch.on("A")));
    const Page& page = pdf.page(0);
    // Outline and island have to be two subpaths of one path, as the hole comes from filling them
    // together.
    ASSERT_EQ(page.paths().size(), 1u);
    EXPECT_EQ(page.paths()[0].subpaths.size(), 2u);
    // Each point is 2 units inside an edge: right arc at 80, ellipse at 50, parabola at -70,
    // bottom line at -30 and island at 10. The next loop looks 2 units beyond the same edges.
    for (const Point inside : {Point{78, 0}, {0, 48}, {-68, 0}, {0, -28}, {12, 0}})
        EXPECT_TRUE(page.hasInkAt(model(inside.x, inside.y))) << inside;
    for (const Point outside : {Point{82, 0}, {0, 52}, {-72, 0}, {0, -32}, {8, 0}})
        EXPECT_FALSE(page.hasInkAt(model(outside.x, outside.y))) << outside;
}

// A bulge of 1 is a half circle, so two vertices 40 apart close a disc of radius 20. The point
// (17, 17) is 24 from the centre and stays blank, though a square would cover it.
TEST(Fills, ALoopOfTwoBulgedVerticesIsAWholeDisc) {
    const Drawing drawing = Drawing{}.add(solidHatch({{{-20, 0, 1}, {20, 0, 1}}}));
    const Pdf pdf = convert(drawing);
    EXPECT_TRUE(pdf.page(0).hasInkAt(model(0, 18)));
    EXPECT_TRUE(pdf.page(0).hasInkAt(model(0, -18)));
    EXPECT_FALSE(pdf.page(0).hasInkAt(model(17, 17)));
    // A copy takes the variable, since the drawing is constant. With fill mode 0 the hatch leaves
    // no path at all.
    EXPECT_TRUE(convert(Drawing(drawing).variable("$FILLMODE", {{70, 0}})).page(0).paths().empty());
}

TEST(Fills, OverlappingSolidsDoNotCancel) {
    const Pdf pdf =
        convert(Drawing{}.add(solid(square(20)).linetype("Dashed")).add(solid(square(20, {5, 0}))));
    // This point lies in the first square alone, the next one in both. Filled together by the
    // even-odd rule, the overlap would come out blank.
    EXPECT_TRUE(pdf.page(0).hasInkAt(model(-8, 0)));
    EXPECT_TRUE(pdf.page(0).hasInkAt(model(2, 0)));
}

// The normal (0, 0.6, 0.8) has length 1 and leans away from the line of sight, so the solid is
// drawn as an outline instead of being filled.
TEST(Fills, ASolidSeenAtASlantIsOutlined) {
    const Pdf pdf = convert(Drawing{}.add(solid(square(20)).with(pointTags(210, {0, 0.6, 0.8}))));
    ASSERT_EQ(pdf.page(0).paths().size(), 1u);
    EXPECT_FALSE(pdf.page(0).paths()[0].filled);
}

// The line at x = -99 is added first and must vanish under the gradient. The scale of 0.25 makes
// the square 200 wide and 50 high, and the half turn of the second reference swaps the ends, so
// red lies on the right there.
TEST(Fills, AGradientRunsBetweenItsColoursOverEarlierLines) {
    const Tags redToBlue{{450, 1},   {451, 0}, {460, 0.0},      {461, 0.0},     {452, 0},
                         {462, 1.0}, {453, 2}, {463, 0.0},      {63, 1},        {421, 0xFF0000},
                         {463, 1.0}, {63, 5},  {421, 0x0000FF}, {470, "LINEAR"}};
    const Pdf pdf = convert(Drawing{}
                                .add(line({-99, -60}, {-99, 60}).lineWeight(100))
                                .block("B", {solidHatch({square(200)}).with(redToBlue)})
                                .add(insert("B", {{}, 0, {1, 0.25, 1}}))
                                .add(insert("B", {{0, 100}, 180, {1, 0.25, 1}})));
    EXPECT_TRUE(pdf.isSound());
    EXPECT_THAT(pdf.page(0).colourAt(model(-99, 0)), LooksLike(kRed));
    EXPECT_THAT(pdf.page(0).colourAt(model(99, 0)), LooksLike(kBlue));
    EXPECT_THAT(pdf.page(0).colourAt(model(99, 100)), LooksLike(kRed));
}

// The corner (-20, -20) and the two sides of 40 cover a square from -20 to 20, and the clip from
// -0.5 to 0.5 takes in the whole of it. The line added before it is hidden at (12, 0) but not at
// (30, 0), and the circle added after it stays visible.
TEST(Fills, AWipeoutHidesWhatLiesUnderIt) {
    const Entity wipeout{"WIPEOUT", Tags{{100, "AcDbWipeout"}} + pointTags(10, {-20, -20}) +
                                        pointTags(11, {40, 0}) + pointTags(12, {0, 40}) +
                                        Tags{{13, 1.0},
                                             {23, 1.0},
                                             {70, 7},
                                             {280, 1},
                                             {71, 1},
                                             {91, 2},
                                             {14, -0.5},
                                             {24, -0.5},
                                             {14, 0.5},
                                             {24, 0.5}}};
    for (const int frame : {0, 1}) {
        const Pdf pdf = convert(Drawing{}
                                    .object("WIPEOUTVARIABLES", "frames", {{70, frame}})
                                    .namedObject("ACAD_WIPEOUT_VARS", "frames")
                                    .add(line({-50, 0}, {50, 0}))
                                    .add(wipeout)
                                    .add(circle({0, 0}, 5)));
        EXPECT_TRUE(pdf.page(0).hasInkAt(model(30, 0)));
        EXPECT_FALSE(pdf.page(0).hasInkAt(model(12, 0)));
        EXPECT_TRUE(pdf.page(0).hasInkAt(model(0, 5)));
        // The point is on the upper edge, so it has ink just when the frame is switched on.
        EXPECT_EQ(pdf.page(0).hasInkAt(model(0, 20)), frame == 1);
    }
}

// The flags 5 are closed (1) plus splined (4), and type 5 is the quadratic curve. The four corners
// give four curve pieces, the last of which must end exactly where the first began.
TEST(Curves, AClosedSplinedPolylineStaysClosedAndSmooth) {
    Entities vertices;
    for (const Vertex& corner : square(40))
        vertices.push_back({"VERTEX", pointTags(10, {corner.x, corner.y}) + Tags{{70, 8}}});
    const Entity quadratic = Entity{"POLYLINE", {{66, 1}, {70, 5}, {75, 5}}}.followedBy(vertices);

    const std::vector<Subpath> outline = convert(Drawing{}.add(quadratic)).page(0).subpaths();
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].curves, 4);
    EXPECT_THAT(outline[0].points.back(), IsAt(outline[0].points.front()));
}

} // namespace
} // namespace sheetwright::test
