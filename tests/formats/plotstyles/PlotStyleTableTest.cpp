/*
 * Checks how plot style tables and plotter configurations are read from compressed text, and how a
 * pen's screening changes a colour. Most files are made in memory with compressedTextFile, written
 * to a scratch folder and loaded from there, while the text parser and the colour functions are
 * called directly. Two tests load twice into one table, so they also show that a load replaces
 * what the one before it left.
 */
#include "formats/plotstyles/PlotStyleTable.h"

#include "formats/plotstyles/CompressedText.h"
#include "formats/plotstyles/PlotStyleSection.h"
#include "formats/plotstyles/PlotterConfiguration.h"
#include "runtime/system/Text.h"
#include "tests/support/Files.h"

namespace sheetwright::test {
namespace {

using plotstyles::compressedTextFile;

// Overwrites the four bytes at 52. The hint must be four bytes long as well, or the compressed
// data behind it would move.
std::string withSizeHint(std::string file, std::string_view hint) {
    return file.replace(52, 4, hint);
}

TEST(PlotStyleTable, ReadsTheSampleTables) {
    SKIP_WITHOUT_CORPUS();
    PlotStyleTable table;
    ASSERT_TRUE(table.load(fromUtf8(corpusFile("plot-styles/ctbtest.ctb"))));
    EXPECT_TRUE(table.isColorDependent());
    EXPECT_EQ(table.entries().size(), 255u);
    const PlotStyleEntry& red = *table.styleOfColor(1);
    EXPECT_EQ(red.screen, 95);
    EXPECT_EQ(red.endStyle, PlotStyleEnd::Square);
    EXPECT_DOUBLE_EQ(table.lineweightOf(red), 0.7);
    EXPECT_EQ(table.styleOfColor(256), nullptr);

    ASSERT_TRUE(table.load(fromUtf8(corpusFile("plot-styles/stbtest.stb"))));
    EXPECT_FALSE(table.isColorDependent());
    EXPECT_EQ(table.indexOfStyle(u"Style 1"), 1);
    EXPECT_EQ(table.styleNamed(u"style 1"), nullptr);
}

TEST(PlotStyleTable, ParsesEveryKindOfValue) {
    // The text is malformed on purpose. A quoted value ends with its line, the rest of a line
    // after a number is dropped (lost), a name without "=" takes the next value (alone gets the 5
    // of x), the later of two equal names wins, and the extra brace closes the root before after.
    const auto root = plotstyles::parsePlotStyleText(
        "name=\"Pen 1\nempty=\"\nwhole=100 lost=2\nreal=0.5\nflag=TRUE\nword=abc\nalone\nx=5\n"
        "inner{ a=1\n a=2\n}\n}\nafter=1");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->value<std::string_view>("name"), "Pen 1");
    EXPECT_EQ(root->value<std::int32_t>("whole"), 100);
    EXPECT_EQ(root->value<double>("real"), 0.5);
    EXPECT_TRUE(root->value<bool>("flag"));
    EXPECT_EQ(root->value<std::int32_t>("alone"), 5);
    EXPECT_EQ(root->section("inner")->value<std::int32_t>("a"), 2);
    for (const char* absent : {"lost", "x", "after"})
        EXPECT_FALSE(root->members.contains(absent)) << absent;
}

TEST(PlotStyleTable, IgnoresAWrongSizeInTheHeader) {
    const ScratchFolder folder;
    const std::string file = compressedTextFile("CTB", "plot_style{\n0{\nscreen=50\n}\n2{\nscreen=9\n}\n}");
    for (const std::string& hint : {std::string(4, '\0'), std::string(4, '\xFF')}) {
        PlotStyleTable table;
        ASSERT_TRUE(table.load(fromUtf8(folder.write("a.ctb", withSizeHint(file, hint)))));
        ASSERT_EQ(table.entries().size(), 2u);
        EXPECT_EQ(table.entries()[0].screen, 50);
        // Two sections make two entries, but a section's name is its index, so the 9 under "2"
        // does not reach entry 1.
        EXPECT_EQ(table.entries()[1].screen, 0);
    }
}

TEST(PlotStyleTable, RefusesDamagedFiles) {
    const ScratchFolder folder;
    const std::string good = compressedTextFile("CTB", "plot_style{\n0{\n}\n}");
    std::string deep = "plot_style{";
    for (int i = 0; i < 100'000; ++i)
        deep += "a{";
    // In turn: cut soon after the header, cut near the end of the stream, a last name without a
    // value, a value where a section belongs, 100,000 nested sections, and a small file that
    // unpacks to 20 MB.
    for (const std::string& file :
         {good.substr(0, 60), good.substr(0, good.size() - 6), compressedTextFile("CTB", "plot_style{} key"),
          compressedTextFile("CTB", "plot_style=1"), compressedTextFile("CTB", deep),
          compressedTextFile("CTB", "plot_style{}" + std::string(20'000'000, ' '))}) {
        PlotStyleTable table;
        // A good load comes first, so that the table has an entry for the failed load to clear.
        ASSERT_TRUE(table.load(fromUtf8(folder.write("good.ctb", good))));
        EXPECT_FALSE(table.load(fromUtf8(folder.write("bad.ctb", file))));
        EXPECT_TRUE(table.entries().empty());
    }
    // This file has no end, so it must be refused without being read through.
    EXPECT_FALSE(PlotStyleTable().load(u"/dev/zero"));
}

TEST(PlotStyleEntry, ScreensTowardWhite) {
    PlotStyleEntry pen;
    pen.color = PlotStyleEntry::kObjectColor;
    pen.screen = 50;
    // A screen of 50 moves each channel halfway to 255: red stays 255 and the others become 128.
    // The grey is then 0.299 + 0.701 * 128 / 255 = 0.6509.
    EXPECT_EQ(pen.plottedRgb(0xFF0000), 0xFF8080u);
    EXPECT_NEAR(grayLevel(0xFF8080), 0.6509, 1e-4);
    pen.color = 0xC20000FF;
    pen.screen = 100;
    EXPECT_EQ(pen.plottedRgb(0xFF0000), 0x0000FFu);
}

TEST(PlotterConfiguration, MergesOnlyWhenLinesDoNotOverwrite) {
    const ScratchFolder folder;
    const auto merges = [&](std::string_view text) {
        return plotterMergesLines(fromUtf8(folder.write("a.pc3", compressedTextFile("PC3", text))));
    };
    EXPECT_TRUE(merges("a=1\nlines_overwrite=false\n"));
    EXPECT_FALSE(merges("lines_overwrite=TRUE\n"));
    // A missing key, like a missing file, counts as overwriting.
    EXPECT_FALSE(merges("a=FALSE\n"));
    EXPECT_FALSE(plotterMergesLines(fromUtf8(folder / "missing.pc3")));
}

} // namespace
} // namespace sheetwright::test
