// Drawings with so many entities that their pages and forms are written out in parts.

#include "tests/support/Convert.h"

#include <cmath>

namespace sheetwright::test {
namespace {

constexpr int kCircles = 20'000;

Point centreOf(int index) {
    // The grid has 200 columns and 100 rows at a spacing of 1: index 0 lies at (-100, -50) and
    // index 19,999 at (99, 49). The integer division moves to the next row only after 200 circles.
    return {index % 200 - 100.0, index / 200 - 50.0};
}

/// The layer changes more slowly than the colour, so that parts also end in the middle of a layer's run.
std::string layerOf(int index) {
    // Runs of seven: 0 to 6 give "A", 7 to 13 give "B", 14 to 20 give "A" again.
    return index / 7 % 2 == 0 ? "A" : "B";
}

Entities circles() {
    Entities entities;
    for (int index = 0; index < kCircles; ++index)
        entities.push_back(circle(centreOf(index), 0.3).on(layerOf(index)).colour(index % 2 == 0 ? 1 : 5));
    return entities;
}

void expectEveryCircleInTurn(const Pdf& pdf) {
    const std::vector<Path>& paths = pdf.page(0).paths();
    ASSERT_EQ(std::ssize(paths), kCircles);
    for (int index = 0; index < kCircles; ++index) {
        const Point start = paths[index].subpaths.at(0).points.at(0);
        // A circle's path is expected to begin at its rightmost point, so the radius is added to x
        // alone.
        const Point expected = model(centreOf(index).x + 0.3, centreOf(index).y);
        ASSERT_LT(std::hypot(start.x - expected.x, start.y - expected.y), 0.01) << index;
        ASSERT_EQ(paths[index].strokeColour, index % 2 == 0 ? kRed : kBlue) << index;
        ASSERT_EQ(paths[index].layers, std::vector{layerOf(index)}) << index;
    }
}

TEST(LargeDrawings, APageKeepsItsOrderColoursAndLayers) {
    const Pdf pdf = convert(Drawing{}.layer("A").layer("B").addAll(circles()));
    // An array means that the content is split over several streams, so the check that follows
    // also crosses the joints between them.
    EXPECT_TRUE(pdf.page(0).object().getKey("/Contents").isArray());
    expectEveryCircleInTurn(pdf);
}

TEST(LargeDrawings, SoDoesABlock) {
    expectEveryCircleInTurn(
        convert(Drawing{}.layer("A").layer("B").block("All", circles()).add(insert("All"))));
}

TEST(LargeDrawings, StrokedLettersThatRecurTakeLittleRoomAtAnyAngle) {
    constexpr int kTexts = 300;
    const std::string note = "Boundary stone of the parish";
    Drawing drawing;
    for (int index = 0; index < kTexts; ++index)
        drawing.add(text(note, {index * 0.37, index * 0.11}, 2).with({{50, index * 1.13}}));
    // The limit is on the whole file: 300 * 28 * 12 = 100,800 bytes, twelve for each letter,
    // though no two texts share an angle.
    EXPECT_LT(convert(drawing).bytes().size(), kTexts * note.size() * 12);
}

TEST(LargeDrawings, TheLettersOfALongTextDoNotDrift) {
    constexpr int kLetters = 333;
    const Pdf pdf =
        convert(Drawing{}.add(text(std::string(kLetters, 'H'), {-150, -80}, 0.7).with({{50, 30.0}})));
    const std::vector<Path>& letters = pdf.page(0).paths();
    ASSERT_EQ(std::ssize(letters), kLetters);
    const Point first = letters.front().subpaths[0].points[0];
    const Point last = letters.back().subpaths[0].points[0];
    // The mean step over the 332 gaps between the outer letters. Every letter must lie on that
    // even spacing along 30 degrees, whose cosine is sqrt(0.75) and whose sine is 0.5.
    const double step = std::hypot(last.x - first.x, last.y - first.y) / (kLetters - 1);
    for (int index = 0; index < kLetters; ++index) {
        const Point start = letters[index].subpaths[0].points[0];
        ASSERT_NEAR(start.x, first.x + index * step * std::sqrt(0.75), 0.003) << index;
        ASSERT_NEAR(start.y, first.y + index * step * 0.5, 0.003) << index;
    }
}

} // namespace
} // namespace sheetwright::test
