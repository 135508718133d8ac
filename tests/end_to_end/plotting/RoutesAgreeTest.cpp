// The vector route and the plot route draw a page each in its own way, so each is a check on the other.

#include "formats/plotstyles/CompressedText.h"
#include "tests/support/Convert.h"

#include <filesystem>

namespace sheetwright::test {
namespace {

/// The share of the ink that may lie more than a pixel from like ink on the other page. It is not 0 because
/// the renderer fits glyphs and upright lines to its pixels, but neither outlines nor lines in a path with
/// slanted ones.
constexpr double kTolerance = 0.015;

/// Along a page's longer side. With fewer, that fitting outweighs everything else.
constexpr int kPixels = 1800;

Picture rendered(const Pdf& pdf, int index, const char* smoothing) {
    const std::string page = std::to_string(index + 1);
    const Outcome render = runCommand({"pdftoppm", "-aaVector", smoothing, "-aa", smoothing, "-scale-to",
                                       std::to_string(kPixels), "-f", page, "-l", page, pdf.path()});
    return {render.output, pdf.page(index).mediaBox().width()};
}

/// With smoothing, a line finer than a pixel is black in one path and pale in another. Without it, outlines
/// are bolder than glyphs. Ink that is missing or misplaced shows both ways.
testing::AssertionResult haveSameInk(const Pdf& vector, const Pdf& plotted, int index) {
    const auto compare = [&](const char* smoothing) {
        return rendered(vector, index, smoothing).matches(rendered(plotted, index, smoothing), kTolerance);
    };
    const testing::AssertionResult smoothed = compare("yes");
    return smoothed ? smoothed : compare("no");
}

void expectSameInk(const Pdf& vector, const Pdf& plotted) {
    ASSERT_EQ(vector.pageCount(), plotted.pageCount());
    for (int index = 0; index < vector.pageCount(); ++index)
        EXPECT_TRUE(haveSameInk(vector, plotted, index)) << "page " << index;
}

TEST(BothRoutes, DrawPensLinetypesAndBodiesAlike) {
    const ScratchFolder folder;
    const std::string rest = "\ncolor=255\nscreen=100\nend_style=4\njoin_style=5\n}\n";
    folder.write("pens.ctb",
                 plotstyles::compressedTextFile("CTB", "plot_style{\n0{\nlinetype=3\nfill_style=73" + rest +
                                                           "1{\nlinetype=31\nfill_style=68" + rest + "}\n"));
    const Tags halfClear{{440, 0x02000080}};
    const Vertices bend{{-90, -60, 0, 2, 6}, {-40, -60, 0.5, 6, 6}, {-40, -20}};
    Drawing drawing;
    drawing.linetype("Dotted", {0, -4}).layer("Fence", {.colour = 5, .linetype = "Dashed", .lineWeight = 70});
    drawing.block("Post", {circle({0, 0}, 12).colour(0), line({-15, 0}, {15, 0}).linetype("ByBlock")});
    drawing.addAll({line({-90, 60}, {90, 55}).colour(1),
                    line({-90, 50}, {90, 45}).linetype("Dotted").lineWeight(100),
                    solid(square(40, {60, -40})).colour(2), polyline(bend).on("Fence"),
                    insert("Post", {{0, 0}, 30, {2, 2, 2}}).on("Fence").colour(3),
                    solidHatch({square(40, {10, -30}), square(15, {10, -30})}).withCommon(halfClear),
                    arc({-60, 15}, 20, 0, 200).with({{39, 15.0}})});
    drawing.layout("Sheet",
                   {viewport({.centre = {100, 100}, .width = 180, .scale = 0.8, .twistDegrees = 20}),
                    viewport({.centre = {300, 180}, .direction = {1, -2, 2}})},
                   {.quarterTurns = 2, .area = PlotArea::Layout, .plotStyleTable = "pens.ctb"});

    const auto by = [&](const char* method) {
        return convert(drawing, {"--method", method, "--plot-style-path", folder.path()});
    };
    expectSameInk(by("vector"), by("plot"));
}

TEST(BothRoutes, FlattenTransparencyForAnArchiveFile) {
    const Drawing drawing = Drawing{}.add(solid(square(40)).colour(1).withCommon({{440, 0x02000080}}));
    for (const char* method : {"vector", "plot"}) {
        const Pdf pdf = convert(drawing, {"--method", method, "--standard", "pdfa"});
        ASSERT_EQ(pdf.page(0).paths().size(), 1u) << method;
        EXPECT_EQ(pdf.page(0).paths()[0].fillOpacity, 1) << method;
        EXPECT_THAT(pdf.page(0).paths()[0].fillColour, LooksLike(Colour{255, 127, 127})) << method;
    }
}

class RoutesAgree : public testing::TestWithParam<std::string> {};

TEST_P(RoutesAgree, OnTheInk) {
    SKIP_WITHOUT_CORPUS();
    expectSameInk(convertFile(GetParam(), {"--method", "vector"}),
                  convertFile(GetParam(), {"--method", "plot"}));
}

std::string nameOfDrawing(const testing::TestParamInfo<std::string>& drawing) {
    std::string name = std::filesystem::path(drawing.param).stem();
    std::ranges::replace_if(
        name, [](unsigned char character) { return !std::isalnum(character); }, '_');
    return name;
}

// Without sample drawings one instance is left, to say that it is skipped.
INSTANTIATE_TEST_SUITE_P(Corpus, RoutesAgree,
                         testing::ValuesIn(hasCorpus() ? corpusDrawings() : std::vector<std::string>{"none"}),
                         nameOfDrawing);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RoutesAgree);

} // namespace
} // namespace sheetwright::test
