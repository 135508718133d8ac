/*
 * Checks how the layers of a drawing become layers of the PDF that a reader can switch.
 * layeredDrawing() puts each line at a height of its own, and heightsWithInk() turns a page into
 * the list of heights that show, so one list tells which layers are visible. withLayer() gives the
 * same PDF with one layer switched, which shows what belongs to it. The tests also cover hidden
 * and unprinted layers and those not chosen at all.
 */
#include "tests/support/Convert.h"

#include <gmock/gmock.h>

namespace sheetwright::test {

namespace {

using testing::ElementsAre;
using Names = std::vector<std::string>;

/// A line on each layer, 20 apart, and one more on "Doors" inside a block that sits on the layer that is off.
Drawing layeredDrawing() {
    // In the block, the line at 100 is on "Doors" and the one at 120 on no layer of its own, so it
    // follows the reference. As the reference is on "Off", 120 is hidden while 100 stays visible.
    return Drawing{}
        .layer("Walls")
        .layer("Doors")
        .layer("Off", {.off = true})
        .layer("Frozen", {.frozen = true})
        .layer("Notes", {.plottable = false})
        .block("Door", {line({0, 100}, {50, 100}).on("Doors"), line({0, 120}, {50, 120})})
        .addAll({line({0, 0}, {50, 0}).on("Walls"), line({0, 20}, {50, 20}).on("Doors"),
                 line({0, 40}, {50, 40}).on("Off"), line({0, 60}, {50, 60}).on("Frozen"),
                 line({0, 80}, {50, 80}).on("Notes"), insert("Door").on("Off")});
}

std::vector<int> heightsWithInk(const Pdf& pdf) {
    std::vector<int> heights;
    for (int y = 0; y <= 120; y += 20) {
        // All lines start at 0 and are 50 long, so x = 25 hits the middle of each.
        if (pdf.page(0).hasInkAt(model(25, y)))
            heights.push_back(y);
    }
    return heights;
}

Names namesOf(QPDFObjectHandle groups) {
    Names names;
    for (QPDFObjectHandle group : groups.getArrayAsVector())
        names.push_back(group.getKey("/Name").getUTF8Value());
    // Sorted, so that the comparison does not depend on the order in the file.
    std::ranges::sort(names);
    return names;
}

TEST(Layers, DoNotChangeTheLookAndSwitchOffOneByOne) {
    const Pdf pdf = convert(layeredDrawing());
    EXPECT_TRUE(pdf.isSound());
    EXPECT_THAT(heightsWithInk(pdf), ElementsAre(0, 20, 100));
    // Takes away 20 and also 100, as the line inside the block belongs to "Doors" too.
    EXPECT_THAT(heightsWithInk(pdf.withLayer("Doors", false)), ElementsAre(0));
    EXPECT_THAT(heightsWithInk(pdf.withLayer("Walls", false)), ElementsAre(20, 100));

    const Pdf plain = convert(layeredDrawing(), {"--no-layers"});
    EXPECT_FALSE(plain.catalog().hasKey("/OCProperties"));
    EXPECT_TRUE(pdf.page(0).picture().matches(plain.page(0).picture()));
}

TEST(Layers, ThatAPlotWouldNotShowStartHiddenOrDoNotPrint) {
    const Pdf pdf = convert(layeredDrawing(), {"--layer-set", "all"});
    QPDFObjectHandle config = pdf.catalog().getKey("/OCProperties").getKey("/D");
    EXPECT_THAT(namesOf(config.getKey("/OFF")), ElementsAre("Frozen", "Off"));
    // 80 shows on screen although "Notes" is not plottable, since that only concerns printing.
    EXPECT_THAT(heightsWithInk(pdf), ElementsAre(0, 20, 80, 100));
    // Brings back 40 and, through the block reference, 120. The frozen line at 60 stays hidden.
    EXPECT_THAT(heightsWithInk(pdf.withLayer("Off", true)), ElementsAre(0, 20, 40, 80, 100, 120));

    QPDFObjectHandle unprinted = config.getKey("/AS").getArrayItem(0).getKey("/OCGs");
    ASSERT_THAT(namesOf(unprinted), ElementsAre("Notes"));
    EXPECT_EQ(unprinted.getArrayItem(0).getKey("/Usage").getKey("/Print").unparse(),
              "<< /PrintState /OFF >>");
}

TEST(Layers, ThatWereNotChosenAreNotInTheFile) {
    // "walls" finds "Walls", so case does not matter here either.
    const Pdf pdf = convert(layeredDrawing().layer("Стены").add(line({0, 60}, {50, 60}).on("Стены")),
                            {"--layer", "walls", "--layer", "Стены"});
    EXPECT_THAT(pdf.layers(), ElementsAre("Walls", "Стены"));
    EXPECT_EQ(pdf.page(0).subpaths().size(), 2U);
    for (QPDFObjectHandle group : pdf.objectsWith("/Type", "/OCG"))
        EXPECT_EQ(group.getKey("/Usage").getKey("/CreatorInfo").getKey("/OLN").getUTF8Value(),
                  group.getKey("/Name").getUTF8Value());
}

TEST(Layers, ThatWereNotChosenHideTheirBlockReferencesWhetherOnOrOff) {
    // This second reference sits on a layer that is on but not chosen, while the first sits on one
    // that is off.
    const Drawing drawing = layeredDrawing().add(insert("Door", {{200, 0}}).on("Walls"));
    for (const char* method : {"vector", "plot"}) {
        const Pdf pdf = convert(drawing, {"--layer", "Doors", "--method", method});
        EXPECT_TRUE(pdf.page(0).hasInkAt(model(25, 20))) << method;
        // The line itself is on the chosen "Doors", but its reference is not on a chosen layer,
        // and that hides the whole block. A layer that is merely off would leave this line
        // visible.
        EXPECT_FALSE(pdf.page(0).hasInkAt(model(25, 100))) << method;
        // The second reference is moved by 200, so its line has its middle at 225.
        EXPECT_FALSE(pdf.page(0).hasInkAt(model(225, 100))) << method;
    }
}

} // namespace

} // namespace sheetwright::test
