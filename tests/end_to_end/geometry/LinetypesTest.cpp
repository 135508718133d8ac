/*
 * Checks how linetypes are laid along lines, curves, polylines and block contents, and what
 * remains of them on the page. A pattern can reach the PDF as a dash array on one path or as
 * separate subpaths cut beforehand, and the tests tell the two apart by counting dashes and
 * subpaths. Most go through a helper that puts the pattern on layer 0, from which the entities
 * inherit it. Lengths in a PDF are in points, so expectations in millimetres are converted before
 * they are compared.
 */
#include "tests/support/Convert.h"
#include "tests/support/Dashes.h"

#include <numbers>

namespace sheetwright::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Dividing a wanted circumference by this gives the radius, so 34 / kTurn is a circle 34 long.
constexpr double kTurn = 2 * std::numbers::pi;

// The entities name no linetype of their own and so take that of layer 0.
Pdf dashed(const std::vector<double>& pattern, const Entities& entities) {
    return convert(Drawing{}.linetype("Test", pattern).layer("0", {.linetype = "Test"}).addAll(entities));
}

// The normal is a unit vector leaning towards negative y. A flat shape keeps its x extent and
// shrinks to 0.8 in y, while a thickness along the normal shows as 0.6 of its length, pointing
// down.
Entity tilted(const Entity& entity) {
    return entity.with(pointTags(210, {0, -0.6, 0.8}));
}

// A circle in shape, but stored as an ellipse, so that the two kinds can be compared at equal
// length.
Entity fullEllipse(double radius) {
    return {"ELLIPSE", Tags{{100, "AcDbEllipse"}} + pointTags(10, {}) + pointTags(11, {radius, 0}) +
                           Tags{{40, 1.0}, {41, 0.0}, {42, kTurn}}};
}

// The limits are parameters in radians along the ellipse, not angles in degrees as the arcs here
// take.
Entity ellipticalArc(double radius, double ratio, double fromParam, double toParam) {
    return {"ELLIPSE", Tags{{100, "AcDbEllipse"}} + pointTags(10, {}) + pointTags(11, {radius, 0}) +
                           Tags{{40, ratio}, {41, fromParam}, {42, toParam}}};
}

auto IsMillimetres(double length) {
    return DoubleNear(length * kPointsPerMillimetre, 0.01);
}

TEST(Linetypes, ThePatternIsCentredOnALine) {
    // The end dashes share what the whole dashes and gaps between them leave over. With 2 on and 8
    // off over 25, the middle takes 8 + 2 + 8 = 18, so each end gets 3.5. Over 9 nothing fits and
    // the line is solid. A single number in the expected text is a dot. The sloping lines are 25,
    // 21 and 14 long in space, and their dashes shrink to 0.6 on the page.
    const struct {
        std::vector<double> pattern;
        Entity entity;
        const char* dashes;
    } cases[] = {
        {{2, -8}, line({0, 0}, {25, 0}), "0-3.5 11.5-13.5 21.5-25"},
        {{2, -8}, line({0, 0}, {21, 0}), "0-1.5 9.5-11.5 19.5-21"},
        {{5, -5}, line({0, 0}, {25, 0}), "0-5 10-15 20-25"},
        {{5, -5}, line({0, 0}, {22, 0}), "0-3.5 8.5-13.5 18.5-22"},
        {{2, -8}, line({0, 0}, {9, 0}), "0-9"},
        {{0, -10}, line({0, 0}, {34, 0}), "0 12 22 34"},
        {{0, -10}, line({0, 0}, {9, 0}), "0 9"},
        // More dashes and gaps than a dash array holds.
        {{1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6},
         line({0, 0}, {84, 0}),
         "0-0.5 1.5-3.5 5.5-8.5 11.5-15.5 19.5-24.5 29.5-35.5 41.5-42.5 43.5-45.5 47.5-50.5 53.5-57.5 "
         "61.5-66.5 71.5-77.5 83.5-84"},
        // Each segment by itself, and one pattern over all.
        {{2, -8}, polyline({{0, 0}, {11, 0}, {22, 0}}), "0-1.5 9.5-12.5 20.5-22"},
        {{2, -8}, polylineWithOnePattern({{0, 0}, {11, 0}, {22, 0}}), "0-2 10-12 20-22"},
        // Foreshortened to three fifths, so the dashes are cut along the true length.
        {{2, -8}, line({0, 0, 0}, {15, 0, 20}), "0-2.1 6.9-8.1 12.9-15"},
        {{2, -8}, line({0, 0, 0}, {12.6, 0, 16.8}), "0-0.9 5.7-6.9 11.7-12.6"},
        {{4, -3, 0, -3}, line({0, 0, 0}, {8.4, 0, 11.2}), "0-2.4 4.2 6-8.4"},
    };
    for (const auto& [pattern, entity, dashes] : cases)
        EXPECT_EQ(dashesAlongX(dashed(pattern, {entity}).page(0)), dashes);
}

TEST(Linetypes, ACircleClosesOnWholeRepetitionsButAnEllipseIsCentred) {
    const double radius = 34 / kTurn;
    // The circumference is 34 and a repetition 10. The circle takes three repetitions stretched by
    // 3.4 / 3.
    const Pdf pdf = dashed({6, -4}, {circle({0, 0}, radius), fullEllipse(radius)});
    const std::vector<Path>& paths = pdf.page(0).paths();
    ASSERT_THAT(paths, SizeIs(2));
    EXPECT_THAT(paths[0].dashes, ElementsAre(IsMillimetres(6 * 3.4 / 3), IsMillimetres(4 * 3.4 / 3)));
    EXPECT_EQ(paths[0].dashPhase, 0);
    EXPECT_THAT(paths[1].dashes, ElementsAre(IsMillimetres(6), IsMillimetres(4)));
    // On the ellipse the pattern keeps its size. The middle takes 4 + 6 + 4 + 6 + 4 = 24, which
    // leaves 5 for each end, so the first dash of 6 starts 1 mm into itself.
    EXPECT_THAT(paths[1].dashPhase, IsMillimetres(1));
}

TEST(Linetypes, AnArcWhoseEndsMeetIsAWholeCircleOnBothRoutes) {
    const double radius = 34 / kTurn;
    for (const char* method : {"vector", "plot"}) {
        // Equal start and end angles could also be read as an arc of no length. Points on all four
        // sides prove a full turn.
        const Pdf pdf = convert(Drawing{}.add(arc({0, 0}, 30, 45, 45)), {"--method", method});
        for (const Point point : {model(30, 0), model(0, 30), model(-30, 0), model(0, -30)})
            EXPECT_TRUE(pdf.page(0).hasInkAt(point)) << method << " " << point;
    }
    // Closed, it is stretched to whole repetitions as a circle is.
    const Pdf pdf = dashed({6, -4}, {arc({0, 0}, radius, 45, 45)});
    ASSERT_THAT(pdf.page(0).paths(), SizeIs(1));
    EXPECT_THAT(pdf.page(0).paths()[0].dashes,
                ElementsAre(IsMillimetres(6 * 3.4 / 3), IsMillimetres(4 * 3.4 / 3)));
    EXPECT_EQ(pdf.page(0).paths()[0].dashPhase, 0);
}

TEST(Linetypes, ADottedEllipseTooSmallForItsPatternGetsCloseDots) {
    const Pdf pdf = dashed({0, -50}, {fullEllipse(5)});
    // The circumference is about 31 mm, less than one repetition of 50. The 10 is in points, not
    // millimetres.
    EXPECT_THAT(pdf.page(0).paths().at(0).dashes, ElementsAre(0, DoubleNear(10, 0.01)));
}

TEST(Linetypes, ATiltedCircleIsCutIntoDashesUnlessTheyAreMeasuredOnThePaper) {
    Drawing drawing;
    drawing.linetype("Test", {6, -4}).add(tilted(circle({0, 0}, 34 / kTurn)).linetype("Test"));
    // The frame of the viewport lies on a layer that is not plotted, or it would count as a
    // subpath on the sheet.
    const Pdf pdf = convert(drawing.variable("$PSLTSCALE", {{70, 1}})
                                .layout("Sheet", {viewport().on("Frames")})
                                .layer("Frames", {.plottable = false}));
    ASSERT_EQ(pdf.pageCount(), 2);
    // Tilting shortens the dashes by different amounts around the circle, which one dash array
    // can't express. The three repetitions therefore become three subpaths without an array.
    EXPECT_THAT(pdf.page(0).subpaths(), SizeIs(3));
    EXPECT_THAT(pdf.page(0).paths().at(0).dashes, SizeIs(0));
    EXPECT_THAT(pdf.page(1).subpaths(), SizeIs(1));
    // Measured on the paper, the dashes are even again, so one subpath with a dash array is
    // enough.
    EXPECT_THAT(pdf.page(1).paths().at(0).dashes, SizeIs(2));
}

TEST(Linetypes, ALongPatternOnACurveInATurnedViewportRunsAllAlongItOnBothRoutes) {
    // More dashes and gaps than a dash array holds.
    const std::vector<double> pattern{3, -1, 3, -1, 3, -1, 3, -1, 3, -1, 3, -1};
    // The slanted direction turns circles into ellipses on the paper, so equal steps of angle are
    // no longer equal lengths.
    const View turned{.width = 400, .height = 280, .direction = {1, -1, 1}};
    const auto onSheet = [&](const Entity& curve, const char* method) {
        Drawing drawing;
        drawing.linetype("Long", pattern).layer("Frames", {.plottable = false}).add(curve);
        return convert(drawing.layout("Sheet", {viewport(turned).on("Frames")}),
                       {"--no-model", "--method", method});
    };
    // True if some dash starts or ends within one point of the given place. Either end counts, as
    // the direction in which a dash is drawn does not matter.
    const auto reaches = [](const Page& page, Point end) {
        return std::ranges::any_of(page.subpaths(), [&](const Subpath& subpath) {
            return distance(subpath.points.front(), end) < 1 || distance(subpath.points.back(), end) < 1;
        });
    };
    for (const Entity& curve : {arc({0, 0}, 60, 20, 250), ellipticalArc(70, 0.5, 0.3, 5.0)}) {
        // The same curve without a pattern gives the ends and the extent that the dashed ones must
        // match. It must be a single subpath, because its first and last points are taken as the
        // ends of the curve.
        const Pdf solid = onSheet(curve, "vector");
        ASSERT_THAT(solid.page(0).subpaths(), SizeIs(1));
        const Subpath whole = solid.page(0).subpaths()[0];
        const Box solidInk = solid.page(0).picture().inkBounds();
        for (const char* method : {"vector", "plot"}) {
            // Inside this loop the name hides the helper function dashed.
            const Pdf dashed = onSheet(curve.linetype("Long"), method);
            const Box dashedInk = dashed.page(0).picture().inkBounds();
            EXPECT_THAT(dashedInk.min, IsWithin(2, solidInk.min)) << curve.type << " " << method;
            EXPECT_THAT(dashedInk.max, IsWithin(2, solidInk.max)) << curve.type << " " << method;
            EXPECT_TRUE(reaches(dashed.page(0), whole.points.front())) << curve.type << " " << method;
            EXPECT_TRUE(reaches(dashed.page(0), whole.points.back())) << curve.type << " " << method;
            // Each dash between the ends is as long on the paper as the pattern says.
            const std::vector<Subpath> dashes = dashed.page(0).subpaths();
            ASSERT_GT(dashes.size(), 10u);
            // The first and last dashes are left out because centring the pattern changes their
            // length.
            for (std::size_t i = 1; i + 1 < dashes.size(); ++i)
                EXPECT_NEAR(dashes[i].length(), 3 * kPointsPerMillimetre, 0.2)
                    << curve.type << " " << method << " " << i;
        }
    }
}

TEST(Linetypes, OnTheSheetTheyGrowWithTheirBlockWhateverScalesThemToPaper) {
    Drawing drawing;
    drawing.variable("$PSLTSCALE", {{70, 1}}).block("Fence", {line({0, 0}, {60, 0}).linetype("Dashed")});
    drawing.layout("Sheet", {insert("Fence", {{50, 100}, 0, {3, 3, 3}})});
    const Pdf drawn = convert(drawing, {"--no-model", "--method", "vector"});
    ASSERT_THAT(drawn.page(0).paths(), SizeIs(1));
    // A dash of 6 and a gap of 3, three times as large in the block.
    EXPECT_THAT(drawn.page(0).paths()[0].dashes, ElementsAre(IsMillimetres(18), IsMillimetres(9)));
    const Pdf plotted = convert(drawing, {"--no-model", "--method", "plot"});
    const std::vector<Subpath> dashes = plotted.page(0).subpaths();
    ASSERT_GT(dashes.size(), 2u);
    // The second dash is measured, since the first is altered by centring.
    EXPECT_NEAR(dashes[1].length(), 18 * kPointsPerMillimetre, 0.1);
}

TEST(Linetypes, ThicknessRaisesEdgesAlongArcsAndAtDashes) {
    // Counts the steps from one point to the next that go straight down by 3 mm, which is what the
    // thickness of 5 becomes under the tilt. Each comparison adds 0 or 1.
    const auto edgeCount = [](const Entity& entity) {
        const Pdf pdf = convert(Drawing{}.add(entity.with({{39, 5.0}})));
        std::size_t count = 0;
        for (const Subpath& subpath : pdf.page(0).subpaths())
            for (std::size_t i = 1; i < subpath.points.size(); ++i)
                count +=
                    distance(subpath.points[i], {subpath.points[i - 1].x,
                                                 subpath.points[i - 1].y - 3 * kPointsPerMillimetre}) < 0.01;
        return count;
    };
    EXPECT_EQ(edgeCount(tilted(circle({0, 0}, 50))), 202u);
    EXPECT_EQ(edgeCount(tilted(arc({0, 0}, 50, 0, 180))), 102u);
    // One edge at each end of the line.
    EXPECT_EQ(edgeCount(tilted(line({0, 0}, {22, 0}))), 2u);
    // With 6 on and 3 off, a length of 22 gives the dashes 0-5, 8-14 and 17-22, each with an edge
    // at both ends.
    EXPECT_EQ(edgeCount(tilted(line({0, 0}, {22, 0})).linetype("Dashed")), 6u);
}

TEST(Linetypes, AFillIgnoresThePattern) {
    const Pdf pdf = dashed({2, -8}, {solid(square(40))});
    // Gaps of 8 in every 10 would leave most of this box blank. It stays 1 inside the square to
    // avoid the edges.
    EXPECT_GT(pdf.page(0).picture().inkShare({model(-19, -19), model(19, 19)}), 0.999);
}

TEST(Linetypes, TextsStandInTheGaps) {
    // Group 340 refers to the text style by its handle, so the name here has to match the style
    // added to the drawing below.
    const Tags text{{74, 2}, {340, handleOf("STYLE Sans")}, {46, 4.0}, {45, -2.0}, {9, "GAS"}};
    // One repetition is 20 + 5 + 15 = 40 long, and its text starts 25 in, after the first gap. A
    // length of 100 holds two repetitions and a closing dash, which puts the texts at 25 and 65.
    const Tags pattern = Tags{{73, 3}, {49, 20.0}, {49, -5.0}} + text + Tags{{49, -15.0}};
    const Vertices wide{{0, 0, 0, 1, 1}, {50, 0, 0, 1, 1}, {100, 0}};
    // The scale is uneven but leaves x alone, so the places along the line stay the same.
    const Entity stretched = insert("Rule", {.scale = {1, 1.5, 1}});
    for (const Entity& entity : {line({0, 0}, {100, 0}), polylineWithOnePattern(wide), stretched}) {
        Drawing drawing;
        drawing.textStyle("Sans", "DejaVuSans.ttf")
            .record("LTYPE", "Gas", pattern)
            .block("Rule", {line({0, 0}, {100, 0}).linetype("Gas")})
            .add(entity.linetype("Gas"));
        const Pdf pdf = convert(drawing);
        const std::vector<Word> words = pdf.page(0).words();
        ASSERT_THAT(words, SizeIs(2));
        EXPECT_NEAR(words[0].box.min.x, model(25, 0).x, 1);
        EXPECT_NEAR(words[1].box.min.x, model(65, 0).x, 1);
        EXPECT_EQ(dashesAlongX(pdf.page(0)), "0-20 40-60 80-100");
    }
}

TEST(Linetypes, WorkIsBoundedByThePageAndByTheNumberOfDashes) {
    // The line is 200,000 long and would take some 20,000 dashes. Its slight rise in z makes it
    // foreshortened, so the dashes are cut one by one and can be counted.
    EXPECT_THAT(dashed({6, -4}, {line({-1e5, 0, 0}, {1e5, 0, 1})}).page(0).subpaths(),
                SizeIs(testing::Lt(50u)));

    // About 67 million repetitions: the line is drawn solid, with a message.
    const Pdf fine = dashed({0.002, -0.001}, {line({-1e5, 0, 0}, {1e5, 0, 1})});
    EXPECT_THAT(fine.page(0).subpaths(), SizeIs(1));
    EXPECT_THAT(fine.messages, HasSubstr("too many dashes"));
}

TEST(Linetypes, DashesKeepTheirPlacesOnALineFromFarOffThePage) {
    // The length is 12,006, which leaves exactly 6 for each end, so the last dash is 0-6 and the
    // others follow back in steps of 10. In the text, "-20--14" runs from -20 to -14.
    const Pdf pdf = dashed({6, -4}, {line({-12000, 0}, {6, 0})});
    EXPECT_THAT(dashesAlongX(pdf.page(0)), testing::EndsWith("-20--14 -10--4 0-6"));
}

} // namespace
} // namespace sheetwright::test
