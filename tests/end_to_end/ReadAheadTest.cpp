// Entities are read ahead on other threads where that changes nothing; the rest are read in their turn.
#include "tests/support/Convert.h"

#include <gmock/gmock.h>

#include <map>
#include <sstream>

namespace sheetwright::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

/// A hatch that names a pattern which nobody defines, so that reading it warns.
Entity hatchOfNoPattern(Point centre) {
    Entity hatch = solidHatch({square(10, centre)});
    for (Tag& tag : hatch.tags) {
        if (tag.code == 2)
            tag.value = "NOSUCH";
        if (tag.code == 70)
            tag.value = "0";
    }
    return hatch;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::vector<int> heightsWithInk(const Pdf& pdf) {
    std::vector<int> heights;
    for (int y = 0; y <= 120; y += 20)
        if (pdf.page(0).hasInkAt(model(20, y)))
            heights.push_back(y);
    return heights;
}

TEST(ReadAhead, RecordsThatWouldChangeSomethingOrWarnAreReadInTheirTurn) {
    // The block's entity makes "Known" a layer that the entities may be read ahead on.
    const Pdf pdf =
        convert(Drawing{}
                    .layer("Known")
                    .block("Mark", {circle({0, 0}, 1).on("Known")})
                    .add(line({0, 0}, {40, 0}).on("Known"))
                    .add(line({0, 20}, {40, 20}).on("Never"))
                    .add(line({0, 40}, {40, 40}).on("Known").withCommon({{39, "1.#INF"}}))
                    .add(hatchOfNoPattern({80, 60}).on("Known"))
                    .add(line({0, 80}, {40, 80}).on("Known").withCommon({{390, handleOf("Later")}}))
                    .add(Entity{"GADGET", {{10, 0.0}}}.on("Known"))
                    .add(hatchOfNoPattern({80, 100}).on("Known"))
                    .add(line({0, 120}, {40, 120}).on("Known")));
    EXPECT_THAT(heightsWithInk(pdf), ElementsAre(0, 20, 40, 80, 120));
    EXPECT_THAT(heightsWithInk(pdf.withLayer("Known", false)), ElementsAre(20));
    EXPECT_THAT(heightsWithInk(pdf.withLayer("Never", false)), ElementsAre(0, 40, 80, 120));
    EXPECT_THAT(linesOf(pdf.messages),
                ElementsAre(HasSubstr("malformed number of an entity taken as 0"),
                            HasSubstr("hatch without a pattern definition drawn with plain lines (2 times)"),
                            HasSubstr("unknown entity GADGET not drawn")));
}

TEST(ReadAhead, EntitiesFindTheLayersOfTheTableHoweverTheySpellThem) {
    // The table's spelling is known before the entities; another spelling is looked up in its turn.
    const Pdf pdf = convert(Drawing{}
                                .layer("Walls")
                                .layer("Doors")
                                .add(line({0, 0}, {40, 0}).on("Walls"))
                                .add(line({0, 20}, {40, 20}).on("Doors"))
                                .add(line({0, 40}, {40, 40}).on("WALLS"))
                                .add(line({0, 60}, {40, 60}).on("Doors"))
                                .add(line({0, 80}, {40, 80}).on("Walls")));
    EXPECT_THAT(heightsWithInk(pdf), ElementsAre(0, 20, 40, 60, 80));
    EXPECT_THAT(heightsWithInk(pdf.withLayer("Walls", false)), ElementsAre(20, 60));
    EXPECT_THAT(heightsWithInk(pdf.withLayer("Doors", false)), ElementsAre(0, 40, 80));
}

TEST(ReadAhead, PartsFarAheadInALargeFileAreReadAsInTheirTurn) {
    // Parts of the file far ahead are read with what was known when they were begun, before a layer that
    // only the entities name is made halfway through.
    constexpr int kLines = 6000;
    Drawing drawing;
    drawing.layer("Walls");
    for (int index = 0; index < kLines; ++index) {
        const double y = index * 0.01;
        const bool isLate = index >= kLines / 2 && index % 3 == 0;
        drawing.add(line({0, y}, {40, y}).on(isLate ? "Late" : "Walls"));
    }
    drawing.add(hatchOfNoPattern({80, 30}).on("Hatch"));
    const Pdf pdf = convert(drawing);
    std::map<std::string, int> linesOnLayer;
    for (const Path& path : pdf.page(0).paths())
        if (path.layers.back() != "Hatch")
            linesOnLayer[path.layers.back()] += static_cast<int>(path.subpaths.size());
    EXPECT_THAT(linesOnLayer, ElementsAre(Pair("Late", kLines / 6), Pair("Walls", kLines - kLines / 6)));
    EXPECT_THAT(linesOf(pdf.messages),
                ElementsAre(HasSubstr("hatch without a pattern definition drawn with plain lines")));
}

} // namespace
} // namespace sheetwright::test
