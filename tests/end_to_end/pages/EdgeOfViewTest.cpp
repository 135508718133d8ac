// What lies on the edge of what a page shows is shown: a box that touches the edge overlaps it.

#include "tests/support/Convert.h"

#include <random>

namespace sheetwright::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Four lines that frame the drawing's extents, so that each lies on an edge of the plotted area.
Entities frame(Point corner, double width, double height) {
    const Point across{corner.x + width, corner.y + height};
    return {line(corner, {across.x, corner.y}), line({across.x, corner.y}, across),
            line(across, {corner.x, across.y}), line({corner.x, across.y}, corner)};
}

/// Counts the straight pieces of the page's paths, a closing one too.
int sidesOn(const Page& page) {
    int sides = 0;
    for (const Subpath& subpath : page.subpaths())
        sides += static_cast<int>(subpath.points.size()) - (subpath.closed ? 0 : 1);
    return sides;
}

} // namespace

TEST(EdgeOfView, EverySideOfAFrameOnTheExtentsIsDrawnOnBothRoutes) {
    std::mt19937 random(15);
    std::uniform_real_distribution<double> place(-1000, 1000);
    std::uniform_real_distribution<double> size(1, 500);
    for (int drawing = 0; drawing < 20; ++drawing) {
        const Point corner{place(random), place(random)};
        const double width = size(random);
        const double height = size(random);
        const Drawing framed =
            Drawing{}.modelPage({.area = PlotArea::Display, .scale = 0}).addAll(frame(corner, width, height));
        for (const char* method : {"vector", "plot"}) {
            const Pdf pdf = convert(framed, {"--method", method});
            EXPECT_EQ(sidesOn(pdf.page(0)), 4) << method << " " << corner << " " << width << " x " << height;
        }
    }
}

TEST(EdgeOfView, ALineAlongTheFootOfAHatchIsDrawnOnBothRoutes) {
    const Drawing drawing = Drawing{}
                                .modelPage({.area = PlotArea::Display, .scale = 0})
                                .add(solidHatch({square(70, {13.7, 29.1})}).colour(5))
                                .add(line({-21.3, -5.9}, {48.7, -5.9}).colour(1));
    for (const char* method : {"vector", "plot"}) {
        const Pdf pdf = convert(drawing, {"--method", method});
        EXPECT_THAT(pdf.messages, Not(HasSubstr("shows nothing"))) << method;
        EXPECT_EQ(pdf.page(0).paths().size(), 2u) << method;
    }
}

} // namespace sheetwright::test
