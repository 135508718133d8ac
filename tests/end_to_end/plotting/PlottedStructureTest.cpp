// A plotted page gets back the structure that a drawn one has.

#include "tests/support/Convert.h"

#include <fmt/core.h>

namespace sheetwright::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Tests that compare the routes convert one drawing with both and take the vector page as the
// standard for the plotted one.
const Arguments kPlot{"--method", "plot"};
const Arguments kVector{"--method", "vector"};

std::vector<std::string> wordsOf(const Page& page) {
    std::vector<std::string> words;
    for (const Word& word : page.words())
        words.push_back(word.text);
    // The routes may write their words in different orders. Sorting removes that difference but
    // keeps repeated words, so a word seen in two viewports counts twice.
    std::ranges::sort(words);
    return words;
}

/// Sorted. Where the words of slanted or tiny text end is the reader's guess, so samples are compared by
/// these.
std::string charactersOf(const Pdf& pdf) {
    std::string text = runCommand({"pdftotext", "-raw", pdf.path(), "-"}).output;
    // The byte is taken as unsigned, because the bytes of Cyrillic letters in UTF-8 would be
    // negative as signed characters and vanish with the blanks.
    std::erase_if(text, [](unsigned char byte) { return byte <= ' '; });
    // The order also serves std::ranges::includes(), which needs sorted input.
    std::ranges::sort(text);
    return text;
}

/// A drawn page also has the letters of linetypes as text, and the whole of a text that a viewport cuts.
bool hasMoreTextWhenDrawn(const std::string& drawing) {
    // The names are looked for anywhere in the path. A sample that is renamed loses its allowance
    // and must then have its whole text on both routes.
    return std::ranges::any_of(std::array{"all-entities-20", "entity-sampler", "survey-cyrillic",
                                          "text-cases", "viewports-clipped", "viewports-images", "xclip"},
                               [&](const char* name) { return drawing.find(name) != std::string::npos; });
}

/// Three layers of one colour each, which alternate, also inside a block, and are seen through two viewports.
Drawing threeLayersAround(Point centre, int quarterTurns) {
    // Everything in the model is placed relative to the centre, so the same picture can be tested
    // far from the origin.
    const auto at = [&](double x, double y) { return Point{centre.x + x, centre.y + y}; };
    Drawing drawing;
    drawing.layer("Red", {.colour = 1}).layer("Green", {.colour = 3}).layer("Blue", {.colour = 5});
    // The lines without a layer of their own take the insert's, Green, while the middle one stays
    // Blue. A single insert thus changes layers twice.
    drawing.block("Mixed", {line({0, 0}, {9, 0}), line({0, 3}, {9, 3}).on("Blue"), line({0, 6}, {9, 6})});
    drawing.addAll({line(at(-40, -30), at(40, -30)).on("Red"), solid(square(20, at(-20, 0))).on("Green"),
                    circle(at(20, 0), 10).on("Blue"), insert("Mixed", {at(0, 20), 30}).on("Green"),
                    line(at(-40, 35), at(40, 35)).on("Red")});
    drawing.modelPage({.quarterTurns = quarterTurns, .window = {at(-100, -100), at(100, 100)}});
    // The viewports differ in scale, and Blue is frozen in the second, so a layer's state has to
    // be right for each viewport and not just for the page. The turn also chooses the order:
    // viewports come first for 0 and 1 quarter turns and last for 2 and 3.
    return drawing.layout(
        "Sheet",
        {viewport({.centre = {70, 70}, .width = 100, .height = 100, .modelCentre = centre}).on("Red"),
         line({10, 140}, {250, 140}).on("Blue"),
         viewport({.centre = {200, 70},
                   .width = 100,
                   .height = 100,
                   .modelCentre = centre,
                   .scale = 0.5,
                   .frozenLayers = {"Blue"}})
             .on("Green")},
        {.quarterTurns = quarterTurns, .area = PlotArea::Layout, .viewportsFirst = quarterTurns < 2});
}

std::pair<double, double> shownSize(const Page& page) {
    const Box box = page.mediaBox();
    QPDFObjectHandle rotation = page.object().getKey("/Rotate");
    // A rotation of 90 or 270 leaves a remainder of 90 and swaps the sides, while 180 does not. A
    // page without /Rotate gives a null object and counts as upright.
    const bool isOnItsSide = rotation.isInteger() && rotation.getIntValue() % 180 != 0;
    return isOnItsSide ? std::pair(box.height(), box.width()) : std::pair(box.width(), box.height());
}

/// Each measured region's sides and scale, which do not depend on how the page is turned.
std::vector<std::string> measuresOf(const Page& page) {
    std::vector<std::string> measures;
    QPDFObjectHandle regions = page.object().getKey("/VP");
    // A page without /VP yields an empty list, so two pages without measured regions compare as
    // equal.
    for (int index = 0; regions.isArray() && index < regions.getArrayNItems(); ++index) {
        QPDFObjectHandle measure = regions.getArrayItem(index).getKey("/Measure");
        const auto box = regions.getArrayItem(index).getKey("/BBox").getArrayAsRectangle();
        // A quarter turn swaps width and height, which ordering the two sides undoes. The text
        // below rounds them to 0.01, so tiny differences between the routes seldom matter.
        const auto [shorter, longer] = std::minmax({box.urx - box.llx, box.ury - box.lly});
        measures.push_back(fmt::format("{:.2f} x {:.2f}, {:.6g}, {}", shorter, longer,
                                       measure.getKey("/X").getArrayItem(0).getKey("/C").getNumericValue(),
                                       measure.getKey("/R").getUTF8Value()));
    }
    // The regions may be listed in another order on the other route.
    std::ranges::sort(measures);
    return measures;
}

void expectSameSizeAndMeasures(const Page& plotted, const Page& drawn) {
    EXPECT_NEAR(shownSize(plotted).first, shownSize(drawn).first, 0.001);
    EXPECT_NEAR(shownSize(plotted).second, shownSize(drawn).second, 0.001);
    EXPECT_EQ(measuresOf(plotted), measuresOf(drawn));
}

} // namespace

TEST(PlottedStructure, EachLayerHoldsJustItsOwnInkAndNoMarkerIsLeft) {
    const std::map<std::string, Colour> colours{{"Red", kRed}, {"Green", kGreen}, {"Blue", kBlue}};
    // The second centre tests precision: at 5,000,000 a float moves in steps of 0.5, which would
    // show on the paper.
    for (const Point centre : {Point{}, Point{5'000'000, 3'000'000}}) {
        for (const int quarterTurns : {0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << centre << " turned by " << quarterTurns);
            const Drawing drawing = threeLayersAround(centre, quarterTurns);
            const Pdf plotted = convert(drawing, kPlot);
            const Pdf drawn = convert(drawing, kVector);
            EXPECT_EQ(plotted.messages, "");
            for (const int index : {0, 1}) {
                for (const Path& path : plotted.page(index).paths()) {
                    // This must stop the test, since the next line reads layers[0]. Each layer has
                    // a colour of its own, so a path's colour tells where it belongs, and a
                    // leftover marker would fail by its colour or its lack of a layer.
                    ASSERT_THAT(path.layers, SizeIs(1));
                    EXPECT_EQ(path.filled ? path.fillColour : path.strokeColour, colours.at(path.layers[0]));
                }
                expectSameSizeAndMeasures(plotted.page(index), drawn.page(index));
                // Turning Green off on both pages compares what disappears and also what then
                // shows beneath it.
                EXPECT_TRUE(plotted.withLayer("Green", false)
                                .page(index)
                                .picture()
                                .matches(drawn.withLayer("Green", false).page(index).picture(), 0.01));
            }
        }
    }
}

TEST(PlottedStructure, TheChoiceOfLayersHoldsOnEveryPage) {
    Drawing drawing;
    drawing.layer("Frozen", {.frozen = true}).layer("Off", {.off = true}).layer("Other");
    drawing.block("Part", {circle({}, 10), circle({}, 20).on("Frozen")});
    drawing.addAll({line({-50, 40}, {50, 40}), line({-50, 50}, {50, 50}).on("Frozen"),
                    insert("Part", {{-50, 0}}).on("Off"), insert("Part").on("Other"),
                    insert("Part", {{50, 0}}).on("Frozen")});
    drawing.layout("Sheet", {viewport()});

    // The chosen layer is frozen in the drawing, so the choice has to override that state on the
    // model page and inside the viewport alike.
    const Arguments choice{"--layer", "Frozen", "--no-layers"};
    const Pdf plotted = convert(drawing, kPlot + choice);
    const Pdf drawn = convert(drawing, kVector + choice);
    for (const int index : {0, 1}) {
        // The drawing has two lines and three copies of a block of two circles, eight outlines in
        // all, of which the choice leaves three. The comparison of pictures shows that both routes
        // leave the same ones.
        EXPECT_THAT(plotted.page(index).subpaths(), SizeIs(3));
        EXPECT_TRUE(plotted.page(index).picture().matches(drawn.page(index).picture(), 0.01));
    }
}

TEST(PlottedStructure, ALandscapeSheetKeepsItsLayersRightOfItsMiddle) {
    Drawing drawing;
    drawing.layer("Title", {.colour = 1}).layer("Frames", {.colour = 3}).layer("Model", {.colour = 5});
    drawing.block("Title block", {closedPolyline({{10, 10}, {287, 10}, {287, 200}, {10, 200}}),
                                  line({200, 10}, {200, 40}), line({200, 40}, {287, 40})});
    drawing.add(circle({0, 0}, 20).on("Model")).add(line({-30, 0}, {30, 0}).on("Model"));
    // Halfway up, at y = 80, the triangle reaches from x = 230 to 260. The circle spans 225 to 265
    // there, so the clip really cuts it.
    const Entity clip = closedPolyline({{215, 52}, {275, 52}, {245, 108}}).on("Frames").named("clip");
    drawing.layout(
        "Sheet",
        {insert("Title block").on("Title"),
         viewport({.centre = {245, 150}, .width = 70, .height = 60}).on("Frames"), clip,
         viewport({.centre = {245, 80}, .width = 70, .height = 60, .clipEntity = "clip"}).on("Frames")},
        {.width = 297, .height = 210, .area = PlotArea::Layout});

    const Arguments sheetOnly{"--no-model"};
    const Pdf plotted = convert(drawing, kPlot + sheetOnly);
    const Pdf drawn = convert(drawing, kVector + sheetOnly);
    EXPECT_EQ(plotted.messages, "");
    // Frames can be plotted in this drawing, so the outlines of the viewports need a layer just as
    // the model's paths do.
    for (const Path& path : plotted.page(0).paths())
        EXPECT_THAT(path.layers, SizeIs(1)) << path.bounds();
    EXPECT_EQ(plotted.layers(), drawn.layers());
    EXPECT_TRUE(plotted.page(0).picture().matches(drawn.page(0).picture(), 0.01));
}

TEST(PlottedStructure, ACircleIsAFewCurvesAndARingOnePathWithAHole) {
    // A bulge of 1 is a half circle, so two such vertices at opposite ends of a diameter close a
    // full one.
    const auto round = [](double radius) { return Vertices{{80 - radius, 0, 1}, {80 + radius, 0, 1}}; };
    const Drawing drawing = Drawing{}.add(circle({-80, 0}, 30)).add(solidHatch({round(30), round(15)}));
    for (const Arguments& layers : {Arguments{}, Arguments{"--no-layers"}}) {
        const Pdf pdf = convert(drawing, kPlot + layers);
        const Page& page = pdf.page(0);
        ASSERT_THAT(page.paths(), SizeIs(2));
        // The ring must stay one path with two outlines, for as two separate fills the inner one
        // would cover the hole.
        EXPECT_THAT(page.paths()[1].subpaths, SizeIs(2));
        for (const Subpath& outline : page.subpaths()) {
            // The limits on curves and points rule out a circle left as a chain of short lines.
            EXPECT_GE(outline.curves, 2);
            EXPECT_THAT(outline.points, SizeIs(testing::Le(12)));
        }
        // The point at 102 is 22 from the ring's centre, between the radii of 15 and 30, and 80 is
        // the middle of the hole.
        EXPECT_TRUE(page.hasInkAt(model(102, 0)));
        EXPECT_FALSE(page.hasInkAt(model(80, 0), 25));
    }
}

TEST(PlottedStructure, TextIsFoundOverItsInkAndOnlyWhereThePlotShowsIt) {
    Drawing drawing;
    drawing.layer("Off", {.off = true}).layer("Notes").layer("Frames", {.plottable = false});
    drawing.block("Tag", {text("tag", {}, 4)});
    drawing.addAll({text("middle", {-10, 0}, 4), text("corner", {30, 40}, 4), text("far", {150, 0}, 4),
                    text("unseen", {-10, 10}, 4).on("Off"), insert("Tag", {{0, -10}}).on("Notes"),
                    insert("Tag", {{0, -20}}).on("Off")});
    drawing.layout(
        "Sheet",
        {text("title", {20, 20}, 4), circle({300, 150}, 50).on("Frames").named("round"),
         viewport({.centre = {100, 150}, .width = 100, .height = 100, .frozenLayers = {"Notes"}})
             .on("Frames"),
         viewport({.centre = {300, 150}, .width = 100, .height = 100, .clipEntity = "round"}).on("Frames")});

    const Pdf pdf = convert(drawing, kPlot);
    // The text on Off and the tag inserted on Off are missing, and the tag inserted on Notes gives
    // the one that is found.
    EXPECT_THAT(wordsOf(pdf.page(0)), ElementsAre("corner", "far", "middle", "tag"));
    // The left viewport freezes Notes and shows middle and corner. The round one shows middle and
    // tag, but not corner, which starts at (30, 40), exactly 50 from its centre, and runs
    // outwards. The text far, at x = 150, is beyond both.
    EXPECT_THAT(wordsOf(pdf.page(1)), ElementsAre("corner", "middle", "middle", "tag", "title"));
    EXPECT_THAT(wordsOf(pdf.withLayer("Notes", false).page(0)), ElementsAre("corner", "far", "middle"));
    for (const Word& word : pdf.page(1).words()) {
        const Point centre = word.box.centre();
        // The search reaches 12 points up and down. Rows of text 10 mm apart are 28 points from
        // each other, so a neighbour's ink does not enter the measurement.
        const Box ink = pdf.page(1).picture().inkBounds(
            Box{{centre.x - 60, centre.y - 12}, {centre.x + 60, centre.y + 12}});
        EXPECT_THAT(ink.centre(), IsWithin(4, centre)) << word.text;
        EXPECT_NEAR(ink.width(), word.box.width(), 5) << word.text;
    }
}

/// What the plot changes for its printer is taken back: markers, copies, layer states and views. A drawing
/// converted again while it is still open comes out as it does from the file.
TEST(PlottedStructure, LeavesTheDrawingAsItWas) {
    const ScratchFolder folder;
    Arguments drawings = corpusDrawings();
    // This drawing is turned, lies far from the origin and has a text of two lines. It also gives
    // the loop something to convert if corpusDrawings() lists nothing.
    drawings.push_back(folder.write("plan.dxf", threeLayersAround({5'000'000, 3'000'000}, 1)
                                                    .add(mtext("a\\Pnote", {5'000'010, 3'000'000}, 4))
                                                    .dxf()));
    // Both PDF commands write to the one output, so the later result is what gets compared with
    // the separate conversion by the vector route. The fixed SOURCE_DATE_EPOCH keeps the clock out
    // of the files, which have to agree byte for byte.
    const Surroundings twice{.input = "PDFMETHOD 1\nPDF\nPDFMETHOD 2\nPDF\n",
                             .environment = {"SOURCE_DATE_EPOCH=1700000000"}};
    for (const std::string& drawing : drawings) {
        SCOPED_TRACE(drawing);
        const Outcome again = runSheetwright({"console", drawing, "-o", folder / "again.pdf"}, twice);
        ASSERT_EQ(again.status, 0) << again;
        const Outcome alone =
            runSheetwright(Arguments{"convert", drawing, "-o", folder / "alone.pdf"} + kVector, twice);
        ASSERT_EQ(alone.status, 0) << alone;
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole PDF files.
        EXPECT_TRUE(contentOf(folder / "again.pdf") == contentOf(folder / "alone.pdf"));
    }
}

TEST(PlottedStructure, EverySampleHasTheSamePagesLayersTextAndMeasuresOnBothRoutes) {
    SKIP_WITHOUT_CORPUS();
    for (const std::string& drawing : corpusDrawings()) {
        SCOPED_TRACE(drawing);
        const Pdf plotted = convertFile(drawing, kPlot);
        const Pdf drawn = convertFile(drawing, kVector);
        EXPECT_THAT(plotted.messages, testing::Not(testing::HasSubstr("cannot be split")));
        EXPECT_EQ(plotted.layers(), drawn.layers());
        const std::string plottedText = charactersOf(plotted);
        const std::string drawnText = charactersOf(drawn);
        // Both strings are sorted, so this asks that each plotted character also occurs in the
        // drawn text, at least as many times.
        EXPECT_TRUE(std::ranges::includes(drawnText, plottedText));
        // With a factor of 1 the sizes must then be equal, which together with the line above
        // means the same characters. A listed sample with 1000 drawn characters passes with 700.
        EXPECT_GE(plottedText.size(), drawnText.size() * (hasMoreTextWhenDrawn(drawing) ? 0.7 : 1));
        // The loop below reads both files by the same index, so a different number of pages has to
        // end the test here.
        ASSERT_EQ(plotted.pageCount(), drawn.pageCount());
        for (int index = 0; index < drawn.pageCount(); ++index)
            expectSameSizeAndMeasures(plotted.page(index), drawn.page(index));
    }
}

} // namespace sheetwright::test
