/*
 * Splits rings into triangles and checks that they add up to the filled area, face one way and
 * have the expected number. What is filled follows from how the rings nest, not from their order
 * or direction.
 */
#include "runtime/cad/plot/page/Triangulation.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sheetwright::test {
namespace {

using plot::Ring;

Ring box(double left, double bottom, double right, double top) {
    return {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}};
}

// Signed: positive when the corners run counterclockwise.
double areaOf(const plot::Triangle& triangle) {
    return (triangle[1] - triangle[0]).xy().crossProduct((triangle[2] - triangle[0]).xy()) / 2;
}

TEST(Triangulation, TrianglesCoverTheAreaOnceAndUseEveryCorner) {
    // 54 less a notch of 14 makes 40. The corner at (3, 0) lies on a straight side and still
    // counts: 9 corners give 9 - 2 = 7 triangles. A hole adds its corners and two more, so the
    // next case has 16 + 2 * 3 - 2 = 20.
    const Ring clockwiseComb{{0, 0, 0}, {0, 9, 0}, {2, 9, 0}, {2, 2, 0}, {4, 2, 0},
                             {4, 9, 0}, {6, 9, 0}, {6, 0, 0}, {3, 0, 0}};
    const struct {
        const char* name;
        std::vector<Ring> rings;
        double area;
        std::size_t count;
    } cases[] = {
        {"dents and a corner on a side", {clockwiseComb}, 40, 7},
        {"holes in a row", {box(0, 0, 20, 4), box(2, 1, 4, 3), box(6, 1, 8, 3), box(10, 1, 12, 3)}, 68, 20},
        {"an island in a hole", {box(4, 4, 6, 6), box(0, 0, 10, 10), box(2, 2, 8, 8)}, 68, 10},
    };
    for (const auto& [name, rings, area, count] : cases) {
        SCOPED_TRACE(name);
        const auto triangles = plot::triangulate(rings);
        ASSERT_TRUE(triangles);
        EXPECT_EQ(triangles->size(), count);
        double sum = 0;
        for (const plot::Triangle& triangle : *triangles) {
            EXPECT_GT(areaOf(triangle), 0);
            sum += areaOf(triangle);
        }
        EXPECT_DOUBLE_EQ(sum, area);
    }
}

TEST(Triangulation, RingsThatCrossOrTouchAreRefused) {
    const Ring bowTie{{0, 0, 0}, {4, 4, 0}, {4, 0, 0}, {0, 4, 0}};
    EXPECT_FALSE(plot::triangulate(std::vector<Ring>{bowTie}));
    EXPECT_FALSE(plot::triangulate(std::vector{box(0, 0, 4, 4), box(2, 2, 6, 6)}));
    // The inner box crosses nothing, but its left side lies on that of the outer one.
    EXPECT_FALSE(plot::triangulate(std::vector{box(0, 0, 4, 4), box(0, 1, 2, 2)}));
}

} // namespace
} // namespace sheetwright::test
