/*
 * Converts sheets with viewports and checks the place, clipping, order and visibility of what they
 * show. unframed() puts a viewport on the Frames layer and withHiddenFrames() declares that layer
 * as not plottable, so the two go together: the ink that a test finds is then not a frame's.
 * kSheetOnly leaves out the model page, which makes page 0 the first layout.
 */
#include "tests/support/Convert.h"

#include <numbers>

namespace sheetwright::test {
namespace {

using testing::ElementsAre;

const Arguments kSheetOnly{"--no-model"};

Entity unframed(const View& view) {
    return viewport(view).on("Frames");
}

Drawing withHiddenFrames() {
    return Drawing{}.layer("Frames", {.plottable = false});
}

} // namespace

TEST(Viewport, ATwistedViewAtOneToTenPutsAPointWhereItBelongs) {
    for (const double far : {0.0, 5'000'000.0}) {
        // The model centre counts from the target in the twisted view. The target is at (-100, 50)
        // from that centre, which times 0.1 gives (-10, 5) and so (190, 155) on the paper. The
        // twist shows in the line: 400 units become 40 mm at 30 degrees and end at (224.6, 175).
        // The distant target must give the same result.
        const View view{.centre = {200, 150},
                        .modelCentre = {100, -50},
                        .scale = 0.1,
                        .twistDegrees = 30,
                        .target = {far, far}};
        const Pdf pdf = convert(
            withHiddenFrames().add(line({far, far}, {far + 400, far})).layout("Sheet", {unframed(view)}),
            kSheetOnly);

        const double angle = std::numbers::pi / 6;
        ASSERT_EQ(pdf.page(0).subpaths().size(), 1U);
        EXPECT_THAT(pdf.page(0).subpaths()[0].points,
                    ElementsAre(IsAt(paper(190, 155)),
                                IsAt(paper(190 + 40 * std::cos(angle), 155 + 40 * std::sin(angle)))));
    }
}

TEST(Viewport, AWideBoundaryClipsAlongItsCentreLine) {
    // Group 43 makes the outline 20 wide, so its base covers y from 70 to 90. Ink at 82 and none
    // at 78 put the cut at the centre line, y = 80. The point (130, 200) is inside the viewport's
    // rectangle but outside the triangle.
    const Entity triangle =
        closedPolyline({{110, 80}, {310, 80}, {210, 220}}).with({{43, 20.0}}).on("Frames").named("clip");
    const Drawing drawing = withHiddenFrames().add(solid(square(1000)).colour(1)).add(line({0, 0}, {30, 10}));
    const Pdf pdf =
        convert(Drawing(drawing).layout("Sheet", {triangle, unframed({.clipEntity = "clip"})}), kSheetOnly);

    const Page& page = pdf.page(0);
    EXPECT_THAT(page.subpaths().back().points, ElementsAre(IsAt(model(0, 0)), IsAt(model(30, 10))));
    EXPECT_TRUE(page.hasInkAt(paper(210, 82)));
    EXPECT_FALSE(page.hasInkAt(paper(210, 78)));
    EXPECT_FALSE(page.hasInkAt(paper(130, 200)));
}

TEST(Viewport, TheSheetLiesOverOrUnderItsViewportsAndOneThatIsOffShowsNothing) {
    constexpr int kOff = 0x20000;
    // Both viewports look at the same red square, so the bare paper at (300, 100) is due to the
    // flag alone.
    const Entities sheet{solid(square(20, {100, 100})).colour(5),
                         unframed({.centre = {100, 100}, .width = 50, .height = 50}),
                         unframed({.centre = {300, 100}, .width = 50, .height = 50, .flags = kOff})};
    for (const bool viewportsFirst : {true, false}) {
        const PageSetup setup{.area = PlotArea::Layout, .viewportsFirst = viewportsFirst};
        const Pdf pdf = convert(
            withHiddenFrames().add(solid(square(40)).colour(1)).layout("Sheet", sheet, setup), kSheetOnly);
        // The blue square of 20 covers the middle of the red one of 40 if the viewports are drawn
        // first, and is covered by it otherwise.
        EXPECT_EQ(pdf.page(0).colourAt(paper(100, 100)), viewportsFirst ? kBlue : kRed);
        EXPECT_FALSE(pdf.page(0).hasInkAt(paper(300, 100)));
    }
}

TEST(Viewport, ManyViewportsShowTogetherWhatOneShows) {
    // The base point at x = 900 lies outside all the tiles, so the endless line must be clipped by
    // its course and not dropped for its origin.
    Drawing drawing = withHiddenFrames().add(
        {"XLINE", Tags{{100, "AcDbXline"}} + pointTags(10, {900, 0}) + pointTags(11, {1, 0})});
    // Overlapping, so that the order of drawing shows.
    for (int index = 0; index < 1500; ++index)
        drawing.add(
            solid(square(12, {index * 37 % 200 - 100.0, index * 53 % 151 - 75.0})).colour(1 + index % 6));

    // Twelve tiles of 50 by 50, offset equally on the paper and in the model, make up the 200 by
    // 150 of the default viewport. Squares of 12 lie across the seams, where the pieces have to
    // join.
    Entities tiles;
    for (const double x : {-75, -25, 25, 75})
        for (const double y : {-50, 0, 50})
            tiles.push_back(
                unframed({.centre = {210 + x, 148.5 + y}, .width = 50, .height = 50, .modelCentre = {x, y}}));
    const Pdf pdf = convert(drawing.layout("Tiles", tiles).layout("Whole", {unframed({})}), kSheetOnly);
    EXPECT_TRUE(pdf.page(0).picture().matches(pdf.page(1).picture()));
}

TEST(Viewport, PointsHaveTheSameSizeOnThePaperAtAnyScale) {
    Drawing drawing =
        withHiddenFrames().variable("$PDMODE", {{70, 2}}).variable("$PDSIZE", {{40, 0.0}}).add(point({0, 0}));
    const Pdf pdf =
        convert(drawing.layout("Near", {unframed({.scale = 10})}).layout("Far", {unframed({.scale = 0.1})}),
                kSheetOnly);
    // Two points without width would pass the comparison below, hence this check. A $PDSIZE of 0
    // makes the size relative to the view, so scales 100 times apart must agree.
    EXPECT_GT(pdf.page(0).paths().at(0).bounds().width(), 5);
    EXPECT_NEAR(pdf.page(0).paths().at(0).bounds().width(), pdf.page(1).paths().at(0).bounds().width(), 0.01);
}

TEST(Viewport, TheSheetsOwnViewportHidesItsFrozenLayersOnBothRoutes) {
    // The layer is frozen for the sheet and not in the layer table, so a route that looks at the
    // layer table alone would show it.
    const Drawing drawing = Drawing{}.layer("Hidden").layer("Kept").layout(
        "Sheet",
        {line({50, 100}, {350, 100}).on("Hidden"), text("Hidden", {50, 110}, 5).on("Hidden"),
         line({50, 200}, {350, 200}).on("Kept"), text("Kept", {50, 210}, 5).on("Kept")},
        {.area = PlotArea::Layout, .sheetFrozenLayers = {"Hidden"}});
    for (const char* method : {"vector", "plot"}) {
        const Pdf pdf = convert(drawing, {"--no-model", "--method", method});
        EXPECT_FALSE(pdf.page(0).hasInkAt(paper(200, 100))) << method;
        EXPECT_TRUE(pdf.page(0).hasInkAt(paper(200, 200))) << method;
        EXPECT_EQ(pdf.page(0).text(), "Kept") << method;
    }
}

} // namespace sheetwright::test
