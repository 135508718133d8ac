/*
 * Views flat drawings through a perspective viewport and checks where their points, outlines and
 * dashes land on the sheet. seenFromTheGround() makes the page and imageOf() works out separately
 * where a ground point must appear, so the two have to agree on the eye, the lens and the
 * viewport's place.
 */
#include "tests/support/Convert.h"

#include <cmath>

namespace sheetwright::test {
namespace {

const Point kCentre = paper(210, 148.5);

/// The eye stands 20 above the ground at y = -100 and looks along y, so the horizon halves the viewport.
Pdf seenFromTheGround(const Entities& entities) {
    constexpr int kInPerspective = 1;
    // The eye is the target plus the direction, (0, -100, 20), so the length of the direction sets
    // the distance too.
    const View view{.direction = {0, -100, 0}, .target = {0, 0, 20}, .flags = kInPerspective};
    return convert(Drawing{}
                       .layer("Frames", {.plottable = false})
                       .addAll(entities)
                       .layout("Sheet", {viewport(view).on("Frames")}),
                   {"--no-model"});
}

/// A lens of 50 mm on a film whose diagonal of 42 mm is the viewport's of 250.
constexpr double kFocus = 250 * 50 / 42.0;

Point imageOf(double x, double y) {
    // Depth counts from the eye at y = -100. The point (-10, 0) is magnified 2.976 times and lands
    // 29.8 left of the centre and 59.5 below it.
    const double magnification = kFocus / (y + 100);
    return paper(210 + x * magnification, 148.5 - 20 * magnification);
}

TEST(Perspective, WhatLiesBehindTheEyeIsCutOff) {
    const Pdf pdf = seenFromTheGround({line({-10, -300}, {-10, 300}), circle({0, -100}, 150),
                                       text("BEHIND", {-30, -300}, 20),
                                       solidHatch({{{10, -300}, {20, -300}, {20, 300}, {10, 300}}})});
    const Page& page = pdf.page(0);
    EXPECT_TRUE(page.hasInkAt(imageOf(-10, 0)));
    EXPECT_TRUE(page.hasInkAt(imageOf(15, 0)));
    EXPECT_FALSE(page.hasInkAt(imageOf(0, 0)));
    // A point behind the eye has a negative depth, which would throw its image above the horizon.
    EXPECT_LT(page.picture().inkBounds().max.y, kCentre.y) << "the ground shows above the horizon";
    EXPECT_EQ(page.text(), "");
}

TEST(Perspective, ACircleStaysOnTheImagesOfItsPoints) {
    const Pdf pdf = seenFromTheGround({circle({0, 100}, 110)});
    for (const double angle : {-1.7, -1.5, -1.35, 1.0, 1.3, 1.9})
        EXPECT_TRUE(pdf.page(0).hasInkAt(imageOf(110 * std::cos(angle), 100 + 110 * std::sin(angle)), 0.5))
            << angle;
}

TEST(Perspective, DashesShrinkWithDistance) {
    for (const double y : {0.0, 200.0}) {
        const std::vector<Subpath> dashes =
            seenFromTheGround({line({-30, y}, {30, y}).linetype("Dashed")}).page(0).subpaths();
        ASSERT_EQ(dashes.size(), 7u);
        // The middle dash of seven, 6 units long, measures 17.9 mm at y = 0 and 5.95 mm at y =
        // 200.
        EXPECT_NEAR(dashes[3].length(), imageOf(6, y).x - kCentre.x, 0.05);
    }
}

} // namespace
} // namespace sheetwright::test
