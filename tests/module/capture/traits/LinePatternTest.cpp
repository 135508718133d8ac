/*
 * Turns lists of linetype lengths into dash arrays, where a positive length is a dash, a negative
 * one a gap and zero a dot.
 */
#include "module/capture/traits/LinePattern.h"

#include "runtime/cad/database/tables/AcDbLinetypeTableRecord.h"

#include <gtest/gtest.h>

namespace sheetwright::test {
namespace {

using Lengths = std::vector<double>;

Lengths dashArrayOf(const Lengths& lengths) {
    std::vector<AcDbLinetypeDash> dashes;
    for (const double length : lengths)
        dashes.push_back({.length = length});
    AcDbLinetypeTableRecord linetype;
    linetype.setDashes(dashes);

    const folium::LinePattern pattern = BuildLinePattern(linetype, 1);
    Lengths values;
    for (std::uint32_t i = 0; i < pattern.count; ++i)
        values.push_back(folium::fixedToFloat(pattern.values[i]));
    return values;
}

TEST(LinePattern, AlternatesDashesAndGaps) {
    // Neighbours of one kind are added up first, so twelve lengths can become six. A leading gap
    // gets a dash of 0 before it, and an odd count a gap of 0 after it. At most ten values are
    // kept, lengths that are too short give no pattern, and 40000 is limited to 32766.
    const std::pair<Lengths, Lengths> cases[] = {
        {{}, {}},
        {{0.5, -0.25, 0, -0.25}, {0.5, 0.25, 0, 0.25}},
        {{0.5, 0.5, -0.25}, {1, 0.25}},
        {{0.5, -0.25, 0.5}, {0.5, 0.25, 0.5, 0}},
        {{-1, 2}, {0, 1, 2, 0}},
        {{1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6}, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5}},
        {{-1, 1, -2, 2, -3, 3, -4, 4, -5, 5}, {0, 1, 1, 2, 2, 3, 3, 4, 4, 5}},
        {{0.0004, -0.0004}, {}},
        {{1, 1, -1, -1, 1, 1, -1, -1, 1, 1, -1, -1}, {2, 2, 2, 2, 2, 2}},
        {{40000, -1}, {32766, 1}},
    };
    for (const auto& [linetype, dashArray] : cases)
        EXPECT_EQ(dashArrayOf(linetype), dashArray);
}

} // namespace
} // namespace sheetwright::test
