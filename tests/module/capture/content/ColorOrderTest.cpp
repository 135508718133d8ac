/*
 * Checks that the comparisons look only at components the colour space has and at colours whose
 * flag is set.
 */
#include "module/capture/content/ColorOrder.h"

#include "tests/support/FoliumFixture.h"

namespace sheetwright::test {
namespace {

using folium::GraphicsState;
using ColorOrder = FoliumFixture;

TEST_F(ColorOrder, OnlyWhatIsSetAndCountsTellsStatesApart) {
    const folium::ColorSpace* gray = PageCraft.newColorSpaceByName("DeviceGray"_atom);
    const folium::ColorSpace* rgb = PageCraft.newColorSpaceByName("DeviceRGB"_atom);
    // Gray has one component, so the 2 and 3 are ignored here but decide the order for RGB below.
    EXPECT_TRUE(CompareColorValues({gray, {1, 2}}, {gray, {1, 3}}) == 0);
    EXPECT_TRUE(CompareColorValues({rgb, {1, 2}}, {rgb, {1, 3}}) < 0);
    EXPECT_TRUE(CompareColorValues({gray, {1}}, {rgb, {1}}) != 0);
    EXPECT_TRUE(CompareColorValues({}, {gray, {}}) < 0);

    const GraphicsState filled{
        .flags = GraphicsState::kFillColor, .fill = {gray, {1}}, .stroke = {gray, {1}}};
    GraphicsState other = filled;
    // Neither state sets the stroke flag, so this difference must not count.
    other.stroke.components[0] = 2;
    EXPECT_TRUE(CompareFillStrokeColors(filled, other) == 0);
    other.flags = GraphicsState::kStrokeColor;
    EXPECT_TRUE(CompareFillStrokeColors(filled, other) < 0);
}

} // namespace
} // namespace sheetwright::test
