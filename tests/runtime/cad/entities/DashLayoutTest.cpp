/*
 * Checks how a linetype is spread over a given length, either by scaling it to whole repetitions
 * or by centring it and drawing out the end dashes.
 */
#include "runtime/cad/entities/strokes/DashLayout.h"

#include <gtest/gtest.h>

namespace sheetwright::test {
namespace {

TEST(DashLayout, FittingRoundsToWholeRepetitions) {
    const struct {
        double lastElement;
        double length;
        int count;
        double scale;
    } cases[] = {{-4, 4.9, 0, 1}, {-4, 6, 2, 0.3}, {4, 6, 1, 0.6}, {-4, 34, 3, 3.4 / 3}, {-4, 36, 4, 0.9}};
    for (const auto& [lastElement, length, count, scale] : cases) {
        AcDbLinetypeTableRecord linetype;
        linetype.setDashes({{.length = 3}, {.length = -3}, {.length = lastElement}});
        const DashLayout layout = FitLinetypeToLength({&linetype}, length);
        EXPECT_EQ(layout.count, count);
        EXPECT_DOUBLE_EQ(layout.pattern.scale, scale);
    }
}

TEST(DashLayout, ThePenIsDownInTheDrawnOutEnds) {
    AcDbLinetypeTableRecord linetype;
    linetype.setDashes({{.length = 2}, {.length = -8}});
    // The middle dash runs from 11.5 to 13.5, around 12.5. The outer ones, 1.5 to 3.5 and 21.5 to
    // 23.5, are extended to 0 and 25. A dash includes its start but not its end, hence 11.5 and
    // 3.5 below.
    const DashLayout layout = CenterLinetypeOnLength({&linetype}, 25);
    for (const double distance : {0.0, 1.0, 11.5, 24.0, 25.0})
        EXPECT_TRUE(IsPenDownAt(layout, distance)) << distance;
    for (const double distance : {3.5, 11.4, 21.0})
        EXPECT_FALSE(IsPenDownAt(layout, distance)) << distance;
}

} // namespace
} // namespace sheetwright::test
