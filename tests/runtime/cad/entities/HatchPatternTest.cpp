/*
 * Cuts hatch pattern lines against regions made of nested rings and checks the strokes by their
 * number, length and extent. The region is first reduced to the rings that an island style keeps;
 * the pattern is then cut into dashes and dots that arrive through a callback. The last tests
 * cover the two limits on the work: the visible window and the cap on strokes.
 */
#include "runtime/cad/entities/hatch/Pattern.h"
#include "runtime/system/Limits.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace sheetwright::test {
namespace {

using namespace hatch;

Ring squareRing(double side) {
    return {{-side / 2, -side / 2}, {side / 2, -side / 2}, {side / 2, side / 2}, {-side / 2, side / 2}};
}

// Does the cutting in its constructor and keeps only totals. A stroke whose ends are equal is
// counted as a dot. The default window is far larger than the regions that are used with it.
struct Strokes {
    Strokes(const PatternLine& line, const Region& region, const Box& window = {{-1e9, -1e9}, {1e9, 1e9}}) {
        isWhole =
            cutPattern({line}, region, {window, 0.01}, [&](const AcGePoint2d& from, const AcGePoint2d& to) {
                ++(from == to ? dots : dashes);
                length += from.distanceTo(to);
                box.addPoint(from);
                box.addPoint(to);
            });
    }

    bool isWhole = false;
    int dashes = 0;
    int dots = 0;
    double length = 0;
    Box box;
};

TEST(HatchPattern, LinesCoverTheAreaThatTheIslandStyleLeaves) {
    const Region nested = {squareRing(20), squareRing(100), squareRing(60)};
    const PatternLine slanted{kPi / 4, {3, 1}, AcGeVector2d::atAngle(-kPi / 4) * 0.5, {}};
    for (const auto& [depth, area] : {std::pair{2, 6800}, {1, 6400}, {0, 10000}})
        EXPECT_NEAR(Strokes(slanted, withoutDeeperIslands(nested, depth)).length * 0.5, area, 10);
}

// Enough rings for the search for those around an island to go through many levels of its index.
TEST(HatchPattern, IslandStylesKeepEachIslandAmongThousandsByItsOwnDepth) {
    Region nested = {squareRing(1000)};
    // 19 * 19 = 361 islands of four rings, 50 apart so that the widest, 40, don't touch. Depth 1
    // adds the 361 outer rings to the big one, depth 2 another 361.
    for (int x = -9; x <= 9; ++x)
        for (int y = -9; y <= 9; ++y)
            for (const double side : {40.0, 20.0, 10.0, 5.0}) {
                Ring ring = squareRing(side);
                for (AcGePoint2d& point : ring)
                    point += AcGeVector2d{50.0 * x, 50.0 * y};
                nested.push_back(std::move(ring));
            }
    // Puts the surrounding ring last, so nesting can't be read from the order of the rings.
    std::reverse(nested.begin(), nested.end());
    for (const auto& [depth, kept] : {std::pair{0, 1}, {1, 1 + 361}, {2, 1 + 2 * 361}})
        EXPECT_EQ(std::ssize(withoutDeeperIslands(nested, depth)), kept) << depth;
}

TEST(HatchPattern, DashesAndDotsKeepTheirPhaseFromLineToLine) {
    // Line 1 is moved along by 3: dashes from -7 to -3 and from 3 to 7, and a dot at 0.
    const Strokes strokes({0, {0, 0}, {3, 4}, {4, -3, 0, -3}}, {{{-5, 3}, {5.5, 3}, {5.5, 5}, {-5, 5}}});
    EXPECT_EQ(strokes.dashes, 2);
    EXPECT_EQ(strokes.dots, 1);
    // The region cuts the dashes to -5..-3 and 3..5.5, which makes 2 + 2.5.
    EXPECT_DOUBLE_EQ(strokes.length, 4.5);
}

TEST(HatchPattern, OnlyWhatCanBeSeenIsMade) {
    const Strokes strokes({0, {0, 0.5}, {0, 1}, {1, -1}}, {squareRing(1e8)}, {{0, 0}, {10, 10}});
    EXPECT_TRUE(strokes.isWhole);
    // Ten lines, from y = 0.5 to 9.5, with five dashes in each 10 units.
    EXPECT_EQ(strokes.dashes, 50);
}

TEST(HatchPattern, TooDenseAPatternIsThinnedOverTheWholeArea) {
    for (const PatternLine& line :
         {PatternLine{0, {}, {0, 1e-9}, {}}, PatternLine{0, {}, {0, 1}, {1e-12, -1e-12}}}) {
        const Strokes strokes(line, {squareRing(100)});
        EXPECT_FALSE(strokes.isWhole);
        EXPECT_LE(strokes.dashes, limits::kMaxUnseenHatchStrokes);
        // Stopping at the cap would leave the strokes at one side; thinned ones still span nearly
        // the full height of 100.
        EXPECT_GT(strokes.box.height(), 98);
    }
}

} // namespace

} // namespace sheetwright::test
