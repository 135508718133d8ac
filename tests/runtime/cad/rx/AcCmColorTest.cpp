/*
 * Checks colour indexes against their RGB values in both directions, and the indexes that stand
 * for a method instead of a colour.
 */
#include "runtime/cad/rx/AcCmColor.h"

#include <gtest/gtest.h>

namespace sheetwright::test {

TEST(AcCmColor, IndexesHaveTheirUsualColours) {
    const std::pair<std::uint8_t, std::uint32_t> cases[] = {
        {1, 0xFF0000},  {8, 0x808080},   {11, 0xFF7F7F},  {12, 0xCC0000},  {30, 0xFF7F00},  {41, 0xFFDF7F},
        {94, 0x009900}, {150, 0x007FFF}, {200, 0xBF00FF}, {240, 0xFF003F}, {250, 0x333333},
    };
    for (const auto& [index, rgb] : cases) {
        EXPECT_EQ(AcCmEntityColor::lookUpRGB(index), rgb) << int{index};
        EXPECT_EQ(AcCmEntityColor::fromRGB(rgb).colorIndex(), index);
    }
}

TEST(AcCmColor, IndirectIndexesBecomeMethods) {
    EXPECT_TRUE(AcCmEntityColor::fromIndex(0).isByBlock());
    EXPECT_TRUE(AcCmEntityColor::fromIndex(256).isByLayer());
    // Indexes past 256 are treated like 256.
    EXPECT_TRUE(AcCmEntityColor::fromIndex(9999).isByLayer());
    AcCmColor packed;
    // The top byte, C3, marks a colour given by index, and the low byte holds the index, here 0.
    packed.setColor(0xC3000000);
    EXPECT_TRUE(packed.isByBlock());
}

} // namespace sheetwright::test
