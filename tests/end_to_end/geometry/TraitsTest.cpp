/*
 * Checks which colour, line weight, dash length and opacity an entity ends up with, from its own
 * tags, its layer and the settings of the drawing. The tests read these from the paths of the
 * converted page, in the order in which the entities were added. Since neighbours of equal look
 * are merged into one path, a test that wants one path for each entity has to make them differ.
 */
#include "tests/support/Convert.h"

namespace sheetwright::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

Entity rule(int row) {
    return line({-45, row * 10.0}, {45, row * 10.0});
}

auto millimetres(double length) {
    return DoubleNear(length * kPointsPerMillimetre, 0.01);
}

TEST(Traits, ColoursAreThoseOfPaper) {
    // Index 255 comes out as a very light gray and index 7 as black. Index 0 asks for the colour
    // of the enclosing block, and outside a block that gives black, not the green of the layer.
    const Pdf pdf = convert(Drawing{}
                                .layer("Green", {.colour = 3})
                                .add(rule(0).colour(255))
                                .add(rule(1).colour(7))
                                .add(rule(2).on("Green"))
                                .add(rule(3).on("Green").colour(0))
                                .add(rule(4).withCommon({{420, 0x123456}})));
    std::vector<Colour> colours;
    for (const Path& path : pdf.page(0).paths())
        colours.push_back(path.strokeColour);
    EXPECT_THAT(colours,
                ElementsAre(Colour{247, 247, 247}, kBlack, kGreen, kBlack, Colour{0x12, 0x34, 0x56}));
}

TEST(Traits, NeighboursThatLookAlikeShareAPath) {
    const Pdf pdf =
        convert(Drawing{}.add(rule(0)).add(circle({}, 5)).add(rule(1).colour(7)).add(rule(2).colour(1)));
    // The first three are all black, whether by default or by index 7, and share a path. The red
    // line starts a second one.
    ASSERT_EQ(pdf.page(0).paths().size(), 2u);
    EXPECT_EQ(pdf.page(0).paths()[0].subpaths.size(), 3u);
}

TEST(Traits, LineWeightsComeFromTheEntityTheLayerOrTheDefault) {
    // Weights are in hundredths of a millimetre, so 13 is 0.13 mm. The last line has none on
    // itself or its layer and gets 0.25 mm.
    const Pdf pdf = convert(Drawing{}
                                .layer("Heavy", {.lineWeight = 70})
                                .add(rule(0).lineWeight(13))
                                .add(rule(1).on("Heavy"))
                                .add(rule(2)));
    std::vector<double> widths;
    for (const Path& path : pdf.page(0).paths())
        widths.push_back(path.lineWidth);
    EXPECT_THAT(widths, ElementsAre(millimetres(0.13), millimetres(0.7), millimetres(0.25)));
}

TEST(Traits, DashesInAViewportFollowThePaperOrTheModel) {
    // The dash of 6 is doubled by $LTSCALE. Measured on the paper it stays 12; measured in the
    // model, the viewport's scale of 0.5 brings it back to 6.
    for (const auto& [paperScaled, dash] : {std::pair{1, 12.0}, {0, 6.0}}) {
        const Pdf pdf = convert(Drawing{}
                                    .variable("$PSLTSCALE", {{70, paperScaled}})
                                    .variable("$LTSCALE", {{40, 2.0}})
                                    .add(rule(0).linetype("Dashed"))
                                    .layout("Sheet", {viewport({.scale = 0.5})}),
                                {"--no-model"});
        EXPECT_THAT(pdf.page(0).paths().at(0).dashes, ElementsAre(millimetres(dash), millimetres(dash / 2)));
    }
}

TEST(Traits, TransparencyReachesThePageOnlyWhereItIsAllowed) {
    Drawing drawing;
    // The top byte is the method and the lowest the opacity: 0x80 is 128 of 255, about a half.
    drawing.add(solid(square(20)).colour(5).withCommon({{440, 0x02000080}}));
    // Method 7 is not a known one. Its opacity byte is 0, so the square would vanish if that byte
    // were used.
    drawing.add(solid(square(20, {50, 0})).colour(5).withCommon({{440, 0x07000000}}));
    const Colour halfBlue{127, 127, 255};

    const Pdf plain = convert(drawing);
    EXPECT_NEAR(plain.page(0).paths().at(0).fillOpacity, 0.5, 0.01);
    EXPECT_THAT(plain.page(0).colourAt(model(50, 0)), LooksLike(kBlue)) << "an unknown method is opaque";

    const Pdf archival = convert(drawing, {"--standard", "pdfa"});
    EXPECT_EQ(archival.page(0).paths().at(0).fillOpacity, 1);
    // Without opacity the colour itself is mixed with white: half of 255 gives 127 in red and
    // green.
    EXPECT_THAT(archival.page(0).paths().at(0).fillColour, LooksLike(halfBlue));

    const Pdf opaque = convert(drawing.modelPage({.transparency = false}));
    EXPECT_THAT(opaque.page(0).colourAt(model(0, 0)), LooksLike(kBlue));
}

TEST(Traits, StrokeTextWithThicknessHasAnUprightAtEveryCorner) {
    // The lambda returns the subpaths by value, so they outlive the temporary PDF they were read
    // from.
    const auto subpaths = [](double thickness) {
        return convert(Drawing{}
                           .add(text("O", {0, 0}, 50).with({{39, thickness}}))
                           .layout("Sheet", {viewport({.direction = {1, -1, 1}})}),
                       {"--no-model"})
            .page(0)
            .subpaths();
    };
    // The longest subpath of the flat letter gives its number of corners.
    std::size_t corners = 0;
    for (const Subpath& flat : subpaths(0))
        corners = std::max(corners, flat.points.size());
    // Guards the comparison below: a letter drawn with too few points would make it meaningless.
    EXPECT_GT(corners, 10u);
    EXPECT_GT(subpaths(20).size(), corners);
}

} // namespace
} // namespace sheetwright::test
