// A rendered page, asked about in page points.
#pragma once

#include "tests/support/Geometry.h"

#include <optional>
#include <string>

namespace sheetwright::test {

struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Colour&) const = default;
};

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kGreen{0, 255, 0};
constexpr Colour kBlue{0, 0, 255};

std::ostream& operator<<(std::ostream& out, Colour colour);

/// The largest difference in any channel.
int difference(Colour a, Colour b);

MATCHER_P(LooksLike, expected, "") {
    return difference(arg, expected) <= 12;
}

class Picture {
public:
    /// Takes a binary PPM file that shows a page of the given width in points.
    Picture(const std::string& ppm, double pageWidth);

    Colour colourAt(Point point) const;

    /// Whether anything but white lies within `radius` points.
    bool hasInkAt(Point point, double radius = 1) const;

    /// The share of the region that is not white, from 0 to 1.
    double inkShare(const Box& region) const;

    /// The box around all ink, or around the ink of a region.
    Box inkBounds(std::optional<Box> region = {}) const;

    /// Passes when at most that share of the ink of both has no like ink within a pixel in the other.
    /// A failure names a picture of the difference.
    testing::AssertionResult matches(const Picture& other, double tolerance = 0.002) const;

private:
    Colour pixel(int column, int row) const;
    /// From the first that is not white to behind the last.
    std::pair<int, int> inkedColumns(int row) const;
    bool hasNearby(Colour colour, int column, int row) const;
    template <class Visit>
    void forEachPixelIn(const Box& region, Visit visit) const;

    int width_ = 0;
    int height_ = 0;
    double pixelsPerPoint_ = 1;
    std::string samples_;
};

} // namespace sheetwright::test
