/*
 * Feeds page operators through joining and then fitting and looks at the paths that come out. The
 * helper restored() saves the page before and after, and requires the two pictures to match within
 * a tolerance, so each case checks the appearance as well as the number of paths. The larger
 * shapes are built from 96 points round a circle at 200 200.
 */
#include "module/platform/folium/PdfObjects.h"
#include "module/plotroute/fitting/FitPagePaths.h"
#include "module/plotroute/joining/JoinPagePaths.h"
#include "tests/support/FoliumFixture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace sheetwright::test {
namespace {

using testing::SizeIs;

class PlottedPaths : public FoliumFixture {
protected:
    /// A page with these operators, after joining and fitting. It must look as it did before.
    std::vector<Path> restored(const std::string& operators, double tolerance = 0) {
        // Given to each page as a resource, so that a case can switch to half opacity with /Half
        // gs.
        const folium::Object half = MakeDict(doc, {{"ca", 0.5}});
        readPage(operators, MakeDict(doc, {{"ExtGState", MakeDict(doc, {{"Half", half}})}}));
        // Has to be saved now, because both steps change the content in place.
        const Pdf before = save();

        JoinPagePaths(content);
        FitPagePaths(content);
        const Pdf after = save();
        EXPECT_TRUE(after.page(0).picture().matches(before.page(0).picture(), tolerance)) << operators;
        return after.page(0).paths();
    }
};

/// Point `index` of the 96 round a circle in the middle of the page.
std::string onCircle(double radius, int index) {
    // The remainder makes index 96 the same point as index 0, which closes a circle exactly. Index
    // 24 is a quarter turn and lies straight above the middle.
    const double angle = 2 * std::numbers::pi * (index % 96) / 96;
    return fmt::format("{:.3f} {:.3f} ", 200 + radius * std::cos(angle), 200 + radius * std::sin(angle));
}

// Both ends are included, so 1 to 4 gives four lines, and five points with the start of the path.
std::string linesRound(double radius, int first, int last) {
    std::string lines;
    for (int index = first; index <= last; ++index)
        lines += onCircle(radius, index) + "l ";
    return lines;
}

TEST_F(PlottedPaths, NeighboursBecomeOnePolygonWhicheverWayTheyRun) {
    // The rectangle runs anticlockwise and the other square clockwise, with the edge at x 60 in
    // common.
    const std::vector<Path> paths = restored("10 10 50 50 re f 60 10 m 60 60 l 110 60 l 110 10 l 60 10 l f");
    ASSERT_THAT(paths, SizeIs(1));
    ASSERT_THAT(paths[0].subpaths, SizeIs(1));
    // The outline is 100 by 50, so the shared edge is gone from its length.
    EXPECT_NEAR(paths[0].subpaths[0].length(), 300, 0.001);
}

TEST_F(PlottedPaths, FillsStayApartWhereJoiningWouldChangeThePicture) {
    // Its right edge runs from 60 10 to 60 60. A plain square beginning at 60 10 would be joined
    // to it.
    const std::string left = "10 10 50 50 re f ";
    for (const std::string second : {"60 60 50 50 re f",                  // only a corner in common
                                     "10 10 50 50 re f",                  // the same again
                                     "1 0 0 rg 60 10 50 50 re f",         // another colour,
                                     "/Half gs 60 10 50 50 re f",         // opacity
                                     "0 0 80 80 re W n 60 10 50 50 re f", // or clip
                                     "60 10 50 50 re B",                  // stroked too
                                     "/Span BMC 60 10 50 50 re f EMC",    // in a container
                                     "60 10 50 50 re 70 20 30 30 re f*",  // with a hole by the other rule
                                     "60 60 m 60 10 l 90 10 90 60 60 60 c f"})
        EXPECT_THAT(restored(left + second), SizeIs(2)) << second;
    // The red line is drawn between the two fills and crosses both. Joining them would put one of
    // them on the wrong side of it.
    EXPECT_THAT(restored(left + "1 0 0 RG 0 30 m 200 30 l S 0 G 60 10 50 50 re f"), SizeIs(3));
    // Two points enclose no area, so this fill leaves no path of its own.
    EXPECT_THAT(restored(left + "20 20 m 30 30 l f"), SizeIs(1));
}

TEST_F(PlottedPaths, PiecesThatOverlapLeaveNoHole) {
    // The last piece covers the upper left part of the first square. Under the even-odd rule an
    // area covered twice within one path would be empty, which the comparison in restored() would
    // reveal.
    EXPECT_THAT(restored("10 10 50 50 re f* 60 10 m 60 60 l 110 60 l f* 60 60 m 110 60 l 110 90 l f* "
                         "60 60 m 110 90 l 0 90 l 0 20 l f*"),
                SizeIs(1));
}

TEST_F(PlottedPaths, ATriangulatedRingInAnyOrderBecomesOnePathWithAHole) {
    std::vector<std::string> triangles;
    // Two triangles fill one step of the ring between the radii 50 and 80, which makes 192 in all.
    for (int i = 0; i < 96; ++i) {
        triangles.push_back(onCircle(80, i) + "m " + onCircle(80, i + 1) + "l " + onCircle(50, i) + "l h f ");
        triangles.push_back(onCircle(50, i) + "m " + onCircle(50, i + 1) + "l " + onCircle(80, i + 1) +
                            "l h f ");
    }
    // The fixed seed repeats the same order from run to run.
    std::ranges::shuffle(triangles, std::mt19937(1));
    std::string operators;
    for (const std::string& triangle : triangles)
        operators += triangle;

    const std::vector<Path> paths = restored(operators, 0.5); // the seams are gone
    ASSERT_THAT(paths, SizeIs(1));
    ASSERT_THAT(paths[0].subpaths, SizeIs(2));
    for (const Subpath& outline : paths[0].subpaths)
        EXPECT_THAT(outline.points, SizeIs(testing::Le(10)));
}

TEST_F(PlottedPaths, OnlySmoothRunsOfSixPointsBecomeCurves) {
    const std::string start = onCircle(50, 0) + "m ";
    // The number is the count of curves expected. Four lines and the start make five points, which
    // is too few, while five lines make the six that are needed.
    const std::pair<std::string, int> cases[] = {
        {linesRound(50, 1, 4), 0},
        {linesRound(50, 1, 5), 1},
        {linesRound(50, 1, 96), 4},
        {linesRound(50, 1, 20) + linesRound(50.05, 20, 20), 0}, // a near duplicate
        {linesRound(50, 1, 20) + linesRound(40, 20, 40), 2},    // two corners between two arcs
        {"300 100 l 300 200 l h " + linesRound(50, 1, 20), 1},  // goes on from the start of the subpath
    };
    for (const auto& [lines, expected] : cases) {
        const std::vector<Path> paths = restored(start + lines + "S", 0.002);
        int curves = 0;
        // Summed over the subpaths, because going on after an h begins a new one.
        for (const Subpath& subpath : paths.at(0).subpaths)
            curves += subpath.curves;
        EXPECT_EQ(curves, expected) << lines;
    }
}

} // namespace
} // namespace sheetwright::test
