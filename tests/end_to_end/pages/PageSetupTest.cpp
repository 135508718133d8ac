/*
 * Checks which part of a drawing a page shows, at what scale and where on the paper, for the plot
 * settings of the model and of sheets. Most placement cases are table rows: a PlotCase pairs
 * settings with the paper size and the two ends of one fixed line, and expectLineOn() compares
 * them with the converted page. Other tests give settings that miss their content, or none worth
 * using, and look at the ink that results.
 */
#include "tests/support/Convert.h"

namespace sheetwright::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Left 5 and bottom 10, then right 15 and top 20, so 400 by 267 mm of a 420 by 297 sheet can be
// printed on.
const Box kMargins{{5, 10}, {15, 20}};

struct PlotCase {
    const char* name;
    PageSetup page;
    Point size;  ///< Of the page, in millimetres, like the next two.
    Point start; ///< Where the line from (20, 10) to (120, 60) lands.
    Point end;
};

void expectLineOn(const Page& page, const PlotCase& expected) {
    SCOPED_TRACE(expected.name);
    EXPECT_THAT(page.mediaBox().max, IsAt(paper(expected.size.x, expected.size.y)));
    ASSERT_EQ(page.subpaths().size(), 1U);
    EXPECT_THAT(page.subpaths()[0].points, ElementsAre(IsAt(paper(expected.start.x, expected.start.y)),
                                                       IsAt(paper(expected.end.x, expected.end.y))));
    // One quarter turn is made by exchanging the paper's width and height. Only two or three turns
    // need /Rotate, and the points are compared as they stand before a viewer applies it.
    EXPECT_EQ(page.object().hasKey("/Rotate"), expected.page.quarterTurns > 1);
}

// Centre (110, 50), 200 wide and 100 high: x from 10 to 210 and y from 0 to 100, the same area as
// the window in the model's cases.
Drawing withDetailView() {
    return Drawing{}.record("VIEW", "Detail",
                            {{70, 0}, {40, 100.0}, {10, 110.0}, {20, 50.0}, {41, 200.0}, {31, 1.0}});
}

TEST(PageSetup, AModelIsNotLostToStaleLimitsAScaleOrAWildElevation) {
    const Drawing drawing = Drawing{}.addAll({circle({5000, 5000}, 1000), point({5000, 5000, 1e12})});
    for (const PageSetup& page : {PageSetup{.area = PlotArea::Limits}, PageSetup{.area = PlotArea::Display},
                                  PageSetup{.device = ""}}) {
        const Box ink = convert(Drawing(drawing).modelPage(page)).page(0).picture(48).inkBounds();
        // The paper is 297 mm or about 842 points high, so a circle taller than 750 fills it. The
        // next check, that it is as wide as it is high, shows that nothing is cut off.
        EXPECT_GT(ink.max.y - ink.min.y, 750);
        EXPECT_NEAR(ink.max.x - ink.min.x, ink.max.y - ink.min.y, 4);
    }
}

TEST(PageSetup, HiddenLayersCountForAFittedPageOnlyWhenTheyAreChosen) {
    for (const LayerLook& look :
         {LayerLook{.frozen = true}, LayerLook{.off = true}, LayerLook{.plottable = false}}) {
        // The circle on layer "0" alone spans 20 by 20 and fits a page 297 high. Once "Site" is
        // chosen, the content spans 20 by 520 and the page stands upright, 420 high. In both, 15
        // mm of the height stay blank.
        const Drawing drawing = Drawing{}
                                    .modelPage({.device = ""})
                                    .layer("Site", look)
                                    .addAll({circle({0, 0}, 10), circle({0, 500}, 10).on("Site")});
        const auto inkHeight = [&](const Arguments& options) {
            const Box ink = convert(drawing, options).page(0).picture(48).inkBounds();
            return (ink.max.y - ink.min.y) * 25.4 / 72;
        };
        EXPECT_NEAR(inkHeight({}), 297 - 15, 2);
        EXPECT_NEAR(inkHeight({"--layer", "0", "--layer", "Site", "--no-layers"}), 420 - 15, 2);
    }
}

TEST(PageSetup, MarginsDoNotCutTheFrameOffASheetThatNoPrinterLimits) {
    const Box margins{{10, 10}, {10, 10}};
    // The frame is 410 by 287, larger than the 400 by 277 between the margins but smaller than the
    // paper. Both layouts put its left side 5 mm from the paper's edge: 10 - 5 in the first, (420
    // - 410) / 2 in the second.
    const Entities frame = {closedPolyline({{-5, -5}, {405, -5}, {405, 282}, {-5, 282}})};
    Drawing drawing = Drawing{}.add(line({0, 0}, {1, 1}));
    drawing.layout("No printer", frame, {.margins = margins, .area = PlotArea::Layout, .device = ""});
    drawing.layout("Extents", frame, {.margins = margins, .area = PlotArea::Extents, .centred = true});
    const Pdf pdf = convert(drawing);
    for (const int index : {1, 2})
        EXPECT_TRUE(pdf.page(index).hasInkAt({5 * 72 / 25.4, 400})) << index;
}

TEST(PageSetup, OnAMadeUpPageOnlyTheDefaultPenGivesWayToTinyText) {
    const auto pensWith = [](double textHeight) {
        const Pdf pdf = convert(
            Drawing{}
                .modelPage({.device = ""})
                .block("Note", {text("a", {0, 0}, 1)})
                .addAll({line({0, 0}, {4200, 0}), line({0, 900}, {4200, 900}).lineWeight(50),
                         insert("Note", {.position = {50, 50}, .scale = {textHeight, textHeight, 1}})}));
        // Relies on the two lines being added before the insert, so that they are the first two
        // paths.
        return std::pair(pdf.page(0).paths()[0].lineWidth * 25.4 / 72,
                         pdf.page(0).paths()[1].lineWidth * 25.4 / 72);
    };
    using testing::DoubleNear;
    EXPECT_THAT(pensWith(25), testing::Pair(DoubleNear(0.25, 0.005), DoubleNear(0.5, 0.005)));
    EXPECT_THAT(pensWith(3.5), testing::Pair(DoubleNear(0.05, 0.005), DoubleNear(0.5, 0.005)));
}

} // namespace

TEST(PageSetup, ALineOfTheModelLandsWhereThePlotSettingsPutIt) {
    const Box window{{10, 0}, {210, 100}};
    // In "window" the start lands at 5 + 3 + (20 - 10) = 18 and 10 + 4 + 10 = 24: margin, origin,
    // then distance from the window's corner. A quarter turn exchanges the axes of margin and
    // origin, which gives 10 + 4 + 10 = 24 and 5 + 3 + 10 = 18. In "inches" a unit is 0.05 * 25.4
    // = 1.27 mm. The last case falls back to fitted extents: 420 / 100 = 4.2, so the height is 50
    // * 4.2 = 210.
    const PlotCase cases[] = {
        {"window",
         {.margins = kMargins, .origin = {3, 4}, .window = window},
         {420, 297},
         {18, 24},
         {118, 74}},
        {"centred", {.window = window, .scale = 2, .centred = true}, {420, 297}, {30, 68.5}, {230, 168.5}},
        {"a quarter turn",
         {.margins = kMargins, .origin = {3, 4}, .quarterTurns = 1, .window = window},
         {297, 420},
         {24, 18},
         {124, 68}},
        {"upside down", {.quarterTurns = 2, .window = window}, {420, 297}, {10, 10}, {110, 60}},
        {"three quarters", {.quarterTurns = 3, .window = window}, {297, 420}, {10, 10}, {110, 60}},
        {"inches",
         {.window = window, .inches = true, .scale = 0.05},
         {420, 297},
         {12.7, 12.7},
         {139.7, 76.2}},
        {"extents, fitted",
         {.margins = kMargins, .area = PlotArea::Extents, .scale = 0},
         {420, 297},
         {5, 10},
         {405, 210}},
        {"limits", {.area = PlotArea::Limits}, {420, 297}, {30, 30}, {130, 80}},
        {"display", {.area = PlotArea::Display, .scale = 2}, {420, 297}, {0, 0}, {200, 100}},
        {"named view", {.area = PlotArea::View, .viewName = "detail"}, {420, 297}, {10, 10}, {110, 60}},
        {"layout, which the model has not", {.area = PlotArea::Layout}, {420, 297}, {0, 0}, {420, 210}}};
    for (const PlotCase& plot : cases) {
        Drawing drawing = withDetailView().modelPage(plot.page).add(line({20, 10}, {120, 60}));
        // The limits start at (-10, -20), so in that case the line starts at (20 + 10, 10 + 20) =
        // (30, 30).
        drawing.variable("$LIMMIN", {{10, -10.0}, {20, -20.0}})
            .variable("$LIMMAX", {{10, 200.0}, {20, 200.0}});
        expectLineOn(convert(drawing).page(0), plot);
    }
}

TEST(PageSetup, ALineOnASheetLandsWhereThePlotSettingsPutIt) {
    // Here "layout" measures from the sheet's own origin: 5 + 3 + 20 = 28 and 10 + 4 + 10 = 24.
    // "display" does so too, at half size, where in the model it starts at the corner of the line.
    const PlotCase cases[] = {
        {"layout",
         {.margins = kMargins, .origin = {3, 4}, .area = PlotArea::Layout},
         {420, 297},
         {28, 24},
         {128, 74}},
        {"a quarter turn",
         {.margins = kMargins, .origin = {3, 4}, .quarterTurns = 1, .area = PlotArea::Layout},
         {297, 420},
         {34, 18},
         {134, 68}},
        {"inches",
         {.area = PlotArea::Layout, .inches = true, .scale = 0.1},
         {420, 297},
         {50.8, 25.4},
         {304.8, 152.4}},
        {"extents",
         {.margins = kMargins, .origin = {3, 4}, .area = PlotArea::Extents, .scale = 2},
         {420, 297},
         {8, 14},
         {208, 114}},
        {"extents, centred",
         {.area = PlotArea::Extents, .centred = true},
         {420, 297},
         {160, 123.5},
         {260, 173.5}},
        {"window",
         {.margins = kMargins, .origin = {3, 4}, .window = {{10, 0}, {210, 100}}},
         {420, 297},
         {18, 24},
         {118, 74}},
        {"display", {.area = PlotArea::Display, .scale = 0.5}, {420, 297}, {10, 5}, {60, 30}},
        {"named view", {.area = PlotArea::View, .viewName = "Detail"}, {420, 297}, {10, 10}, {110, 60}}};
    // Without the model the sheet is the first page, hence page(0).
    for (const PlotCase& plot : cases)
        expectLineOn(
            convert(withDetailView().layout("Sheet", {line({20, 10}, {120, 60})}, plot.page), {"--no-model"})
                .page(0),
            plot);
}

TEST(PageSetup, ACentredWindowIsClippedToItself) {
    const Pdf pdf = convert(
        Drawing{}.modelPage({.window = {{-50, -50}, {50, 50}}, .centred = true}).add(solid(square(400))));
    const Box ink = pdf.page(0).picture().inkBounds();
    EXPECT_THAT(ink.min, IsWithin(2, model(-50, -50)));
    EXPECT_THAT(ink.max, IsWithin(2, model(50, 50)));
}

TEST(PageSetup, AnOversizedPaperGetsAUserUnit) {
    const PageSetup page{.width = 10160,
                         .height = 3000,
                         .margins = kMargins,
                         .origin = {3, 4},
                         .window = {{0, 0}, {9000, 2000}}};
    const Pdf pdf = convert(Drawing{}.modelPage(page).add(line({20, 10}, {120, 60}).lineWeight(100)));
    // 10160 mm are 28800 points, twice the 14400 that a page may usually measure, so each length
    // on the page is halved: (5 + 3 + 20) / 2 = 14 and (10 + 4 + 10) / 2 = 12. The user unit of 2
    // makes up for it, and the pen of 1 mm is halved likewise.
    expectLineOn(pdf.page(0), {"halved", page, {5080, 1500}, {14, 12}, {64, 37}});
    EXPECT_EQ(pdf.page(0).object().getKey("/UserUnit").getNumericValue(), 2);
    EXPECT_NEAR(pdf.page(0).paths()[0].lineWidth, kPointsPerMillimetre / 2, 0.01);
}

TEST(PageSetup, ADrawingThatNobodySetUpFillsItsPage) {
    // No setting here leads to the content: the paper has no size, the stored extents are a unit
    // square, and the active view is 4.5 by 3 around (-9000, 400). Only the outline itself, 4200
    // by 2900, can give the page its area.
    Drawing drawing = Drawing{}.modelPage({.width = 0, .height = 0, .area = PlotArea::Layout, .device = ""});
    drawing.variable("$EXTMIN", pointTags(10, {0, 0})).variable("$EXTMAX", pointTags(10, {1, 1}));
    drawing.record("VPORT", "*Active",
                   {{70, 0}, {12, -9000.0}, {22, 400.0}, {40, 3.0}, {41, 1.5}, {36, 1.0}});
    const Pdf pdf =
        convert(drawing.add(closedPolyline({{1000, 1000}, {5200, 1000}, {5200, 3900}, {1000, 3900}})));

    const Box ink = pdf.page(0).picture().inkBounds();
    EXPECT_GT(ink.width(), 0.95 * pdf.page(0).mediaBox().width());
    EXPECT_GT(ink.height(), 0.9 * pdf.page(0).mediaBox().height());
    EXPECT_THAT(ink.centre(), IsWithin(2, pdf.page(0).mediaBox().centre()));
}

TEST(PageSetup, ASetUpThatMissesItsContentShowsTheExtents) {
    const Entity farAway = circle({5000, 5000}, 100);
    Drawing drawing = Drawing{}.add(farAway);
    drawing.layout("Off the paper", {farAway}, {.area = PlotArea::Layout, .device = ""});
    // At this scale the circle, 200 across, would be 5080 mm wide, and its outline would pass
    // outside the paper.
    drawing.layout("Too large", {farAway}, {.area = PlotArea::Extents, .scale = 25.4, .device = ""});
    const Pdf pdf = convert(drawing);

    EXPECT_THAT(pdf.messages, HasSubstr("plot window is empty"));
    for (const int index : {0, 1, 2})
        EXPECT_THAT(pdf.page(index).picture(48).inkBounds().centre(),
                    IsWithin(3, pdf.page(index).mediaBox().centre()));
}

TEST(PageSetup, ASingleLevelLineIsNotClippedAway) {
    // The extents have no height, and a clip to exactly that area would leave no room for the
    // stroke. Centring brings the middle of the line to the centre of the page, which is model(0,
    // 0).
    const Pdf pdf = convert(
        Drawing{}.modelPage({.area = PlotArea::Extents, .centred = true}).add(line({0, 0}, {100, 0})));
    EXPECT_TRUE(pdf.page(0).hasInkAt(model(0, 0)));
}

TEST(PageSetup, OnlyTheLastComponentOfAPlotStyleTableCounts) {
    const Drawing drawing = Drawing{}.add(line({0, 0}, {100, 0}).colour(1));
    // Black in place of the line's own red shows that the table was found by its file name,
    // whichever slashes and folders stand before it.
    for (const char* table : {"C:\\Styles\\monochrome.ctb", "../../monochrome.ctb"})
        EXPECT_EQ(
            convert(Drawing(drawing).modelPage({.plotStyleTable = table})).page(0).paths()[0].strokeColour,
            kBlack);

    const Pdf pdf = convert(Drawing(drawing).modelPage({.plotStyleTable = "../absent.ctb"}));
    // A table that is not found leaves the drawing's own colours, and the message names it without
    // its folders.
    EXPECT_EQ(pdf.page(0).paths()[0].strokeColour, kRed);
    EXPECT_THAT(pdf.messages, HasSubstr("\"absent.ctb\" not found"));
}

} // namespace sheetwright::test
