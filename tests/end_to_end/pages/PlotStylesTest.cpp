/*
 * Writes small plot style tables to a scratch folder, converts drawings that name them and checks
 * the pens and fills on the page. style() builds one entry, convertWithTable() wraps the entries
 * in a compressed file and passes its folder to the converter, and lineIn() draws lines whose
 * colour number selects the entry. Entries count from 0 and colours from 1, so style(0, ...) is
 * the pen of colour 1. Other tests use tables that come with the program, a sample table or a
 * plotter file.
 */
#include "formats/plotstyles/CompressedText.h"
#include "tests/support/Convert.h"

namespace sheetwright::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

/// A style that changes nothing but what `changes` says.
std::string style(int index, const std::string& changes) {
    // The changes follow the defaults, so a key such as screen can stand twice in an entry, and
    // the tests rely on the later value.
    return std::to_string(index) +
           "{\ncolor=-1\ncolor_policy=1\nscreen=100\nlinetype=31\nlineweight=0\nfill_style=73\nend_style=4\n"
           "join_style=5\n" +
           changes + "\n}\n";
}

Pdf convertWithTable(Drawing drawing, const std::string& name, const std::string& styles) {
    const ScratchFolder folder;
    folder.write(name,
                 plotstyles::compressedTextFile("CTB", "plot_style{\n" + styles +
                                                           "}\ncustom_lineweight_table{\n0=0.0\n1=1.5\n}\n"));
    // The drawing names another folder, so the table must be found by its file name in the scratch
    // folder. That folder is a local and lasts until the conversion is done.
    return convert(drawing.modelPage({.plotStyleTable = "C:\\Styles\\" + name}),
                   {"--plot-style-path", folder.path()});
}

Entity lineIn(int colour) {
    return line({-90, colour * 10.0}, {90, colour * 10.0}).colour(colour);
}

TEST(PlotStyles, EachColourHasItsOwnPen) {
    const Pdf pdf = convertWithTable(
        Drawing{}.addAll({lineIn(1), lineIn(2), lineIn(3), lineIn(4), lineIn(5)}), "pens.ctb",
        style(0, "screen=50") + style(1, "color=255\nlineweight=2\nend_style=0\njoin_style=1") +
            style(2, "") + style(3, "color_policy=3"));
    const std::vector<Path>& paths = pdf.page(0).paths();
    ASSERT_EQ(paths.size(), 5u);
    // Paths come in drawing order, so paths[i] has colour i + 1. Red at 50 % over white keeps 255,
    // and its empty channels become 0.5 * 255 = 127.5, rounded to 128.
    EXPECT_EQ(paths[0].strokeColour, (Colour{255, 128, 128}));

    EXPECT_EQ(paths[1].strokeColour, kBlue);
    // A lineweight of 2 picks entry 1 of the custom table, 1.5 mm: the numbers are one higher than
    // the table's, and 0 leaves the weight to the entity, as paths[2] shows.
    EXPECT_NEAR(paths[1].lineWidth, 1.5 * kPointsPerMillimetre, 0.01);
    EXPECT_EQ(std::pair(paths[1].lineCap, paths[1].lineJoin), std::pair(0, 2));

    EXPECT_NEAR(paths[2].lineWidth, 0.25 * kPointsPerMillimetre, 0.01);
    EXPECT_EQ(std::pair(paths[2].lineCap, paths[2].lineJoin), std::pair(1, 1));

    // Cyan in grey is 0.587 * 255 + 0.114 * 255 = 178.8, rounded to 179.
    EXPECT_EQ(paths[3].strokeColour, (Colour{179, 179, 179}));
    EXPECT_EQ(paths[4].strokeColour, kBlue) << "a colour beyond the table";
}

TEST(PlotStyles, APensDashesKeepTheirSizeOnThePaper) {
    const Pdf pdf = convertWithTable(Drawing{}
                                         .block("B", {lineIn(1)})
                                         .add(lineIn(1))
                                         .add(insert("B", {{0, 50}, 0, {0.5, 0.5, 0.5}}).colour(1))
                                         .add(lineIn(1).withCommon({{48, 3.0}}))
                                         .add(lineIn(2)),
                                     "pens.ctb", style(0, "linetype=6") + style(1, ""));
    int dashed = 0;
    for (const Path& path : pdf.page(0).paths()) {
        if (!path.dashes.empty()) {
            ++dashed;
            // The plain line, the one in a block at half scale and the one with a linetype scale
            // of 3 share one pattern, since a pen's dashes are measured on the paper.
            EXPECT_THAT(path.dashes, ElementsAre(DoubleNear(25.2, 0.01), DoubleNear(8.4, 0.01)));
            EXPECT_EQ(path.strokeColour, kRed);
        }
    }
    EXPECT_EQ(dashed, 3);
}

TEST(PlotStyles, FillStylesArePatternsInTheEntitysColour) {
    Drawing drawing;
    std::string styles;
    for (int i = 0; i < 9; ++i) {
        styles += style(i, "color=255\nfill_style=" + std::to_string(64 + i));
        drawing.add(solid(square(30, {i * 40.0 - 160, 0})).colour(i + 1));
        drawing.add(solid(square(30, {i * 40.0 - 160, 50})).colour(i + 1));
    }
    const Pdf pdf = convertWithTable(drawing, "fills.ctb", styles);
    EXPECT_TRUE(pdf.isSound());
    // Two squares for each style make eighteen, so nine objects show that squares of one style
    // share their pattern.
    EXPECT_EQ(pdf.objectsWith("/Type", "/Pattern").size(), 9u);
    EXPECT_THAT(pdf.page(0).colourAt(model(-160, 0)), LooksLike(kBlue));
    for (int i = 1; i < 9; ++i) {
        // The measured box reaches 10 from the centre of a square that reaches 15, which keeps the
        // square's edge out of the share. For i = 1 it spans x from -130 to -110.
        const double share =
            pdf.page(0).picture(300).inkShare({model(i * 40 - 170, -10), model(i * 40 - 150, 10)});
        EXPECT_THAT(share, testing::AllOf(testing::Gt(0.005), testing::Lt(0.4))) << "style " << 64 + i;
    }
}

TEST(PlotStyles, NamedStylesComeFromTheEntityItsLayerOrItsBlock) {
    // Group 390 refers to a plot style by its handle, and 380 with the value 1 takes the style of
    // the block reference. The handle leads to the placeholder, and the dictionary gives that the
    // name which localized_name in the table must match.
    const Tags faint{{390, handleOf("faint")}};
    const Entity byBlock = lineIn(1).withCommon({{380, 1}});
    const Pdf pdf =
        convertWithTable(Drawing{}
                             .variable("$PSTYLEMODE", {{290, 0}})
                             .object("ACDBPLACEHOLDER", "faint", {})
                             .object("ACDBDICTIONARYWDFLT", "names", {{3, "Faint"}, {350, handleOf("faint")}})
                             .namedObject("ACAD_PLOTSTYLENAME", "names")
                             .layer("Faint", {.more = faint})
                             .block("B", {byBlock})
                             .add(lineIn(1).withCommon(faint))
                             .add(insert("B"))
                             .add(insert("B").withCommon(faint))
                             .add(lineIn(1))
                             .add(lineIn(1).on("Faint")),
                         "named.stb", style(0, "localized_name=\"Faint\nscreen=50"));
    std::vector<Colour> colours;
    for (const Path& path : pdf.page(0).paths())
        colours.push_back(path.strokeColour);
    const Colour pink{255, 128, 128};
    // In order: a line with its own style, a reference without one, a reference that hands its
    // style down, a plain line, and a line that takes the style of its layer.
    EXPECT_THAT(colours, ElementsAre(pink, kRed, pink, kRed, pink));
}

TEST(PlotStyles, TheUsualTablesComeWithTheProgram) {
    for (const auto& [table, colour] :
         {std::pair{"monochrome.ctb", kBlack}, {"Grayscale.ctb", Colour{76, 76, 76}}, {"acad.ctb", kRed}}) {
        // No style path is given, so the tables must be found without one. Red in grey is 0.299 *
        // 255 = 76.2, hence 76.
        const Pdf pdf = convert(Drawing{}.modelPage({.plotStyleTable = table}).add(lineIn(1)));
        EXPECT_EQ(pdf.page(0).paths().at(0).strokeColour, colour) << table;
        EXPECT_EQ(pdf.messages, "");
    }
}

TEST(PlotStyles, ASampleTableChangesThePen) {
    SKIP_WITHOUT_CORPUS();
    const Pdf pdf =
        convert(Drawing{}.modelPage({.plotStyleTable = "CTBTEST.ctb"}).addAll({lineIn(1), lineIn(3)}),
                {"--plot-style-path", corpusFile("plot-styles")});
    EXPECT_EQ(pdf.messages, "");
    const std::vector<Path>& paths = pdf.page(0).paths();
    ASSERT_EQ(paths.size(), 2u);
    // Orange seen in grey, screened to 95 %, 0.7 mm wide with square ends, dashed.
    EXPECT_THAT(paths[0].strokeColour, LooksLike(Colour{156, 156, 156}));
    EXPECT_NEAR(paths[0].lineWidth, 0.7 * kPointsPerMillimetre, 0.01);
    EXPECT_EQ(paths[0].lineCap, 2);
    EXPECT_EQ(paths[0].dashes.size(), 2u);

    EXPECT_EQ(paths[1].strokeColour, kGreen);
    EXPECT_TRUE(paths[1].dashes.empty());
}

TEST(PlotStyles, ADamagedTableGivesAWarningAndAPageWithoutIt) {
    const std::string nested(100, '{');
    // The first entry is whole and would fade the line to white, so a red line shows that nothing
    // is kept of a table that fails further on.
    const Pdf pdf = convertWithTable(Drawing{}.add(lineIn(1)), "broken.ctb", style(0, "screen=0") + nested);
    EXPECT_EQ(pdf.page(0).paths().at(0).strokeColour, kRed);
    EXPECT_THAT(pdf.messages, testing::HasSubstr("broken.ctb"));
}

TEST(PlotStyles, APensDashesShrinkToShowOnAShortLine) {
    const Pdf pdf =
        convertWithTable(Drawing{}.add(line({0, 0}, {9, 0}).colour(1)).add(line({0, 9}, {5, 9}).colour(1)),
                         "pens.ctb", style(0, "linetype=6"));
    // The full pattern of 25.2 + 8.4 points is 11.85 mm long. A line of 9 mm is shorter, but
    // longer than half of it, so two periods of 4.5 mm are fitted in. A line of 5 mm is below the
    // half of 5.93 mm and stays solid.
    const double period = 9 * kPointsPerMillimetre / 2;
    const std::vector<Path>& paths = pdf.page(0).paths();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_THAT(paths[0].dashes,
                ElementsAre(DoubleNear(0.75 * period, 0.01), DoubleNear(0.25 * period, 0.01)));
    EXPECT_TRUE(paths[1].dashes.empty()) << "less than half a pattern";
}

TEST(PlotStyles, APlotterThatMergesLinesNeverPaintsOpaquely) {
    const ScratchFolder folder;
    folder.write("merging.pc3",
                 plotstyles::compressedTextFile("PC3", "res_color_mem{\nlines_overwrite=FALSE\n}\n"));
    const Pdf pdf = convert(Drawing{}
                                .block("B", {lineIn(2)})
                                .add(lineIn(1))
                                .add(insert("B"))
                                .modelPage({.device = "merging.pc3"}),
                            {"--plot-style-path", folder.path()});
    // One line is drawn directly and one through a block, and they lie apart at heights 10 and 20,
    // so the opacity must be set on both paths even where nothing crosses.
    ASSERT_EQ(pdf.page(0).paths().size(), 2u);
    for (const Path& path : pdf.page(0).paths())
        EXPECT_NEAR(path.strokeOpacity, 0.75, 0.001);
}

} // namespace
} // namespace sheetwright::test
