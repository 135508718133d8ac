/*
 * Holds a rendered page as rows of RGB samples and answers questions about its colours and ink.
 * Questions in page points go through forEachPixelIn, which turns a box with y upwards into pixels
 * with rows downwards. The comparison of two pictures works on pixels directly: it narrows each
 * row to its inked columns, then looks for like ink around the same place in the other picture.
 * Reading outside the picture gives white, so callers may step over its edges.
 */
#include "tests/support/Picture.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace sheetwright::test {
namespace {

// One channel is enough: rgb(255, 255, 230) is 25 away from white and counts, while a grey of 231
// is 24 away and does not.
bool isInk(Colour colour) {
    return difference(colour, kWhite) > 24;
}

std::string keepPicture(const std::string& samples, int width, int height) {
    static int count = 0;
    // Process id and counter keep names apart, both between test processes running at once and
    // within one.
    std::string path = fmt::format("{}difference-{}-{}.ppm", testing::TempDir(), getpid(), ++count);
    std::ofstream(path, std::ios::binary) << fmt::format("P6\n{} {}\n255\n", width, height) << samples;
    return path;
}

} // namespace

std::ostream& operator<<(std::ostream& out, Colour colour) {
    return out << fmt::format("rgb({}, {}, {})", colour.red, colour.green, colour.blue);
}

int difference(Colour a, Colour b) {
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

Picture::Picture(const std::string& ppm, double pageWidth) {
    // The header fits in the first few bytes, so the samples are not copied into the stream. Empty
    // output from a failed renderer fails here and throws.
    std::istringstream header(ppm.substr(0, 32));
    std::string magic;
    if (!(header >> magic >> width_ >> height_) || magic != "P6")
        throw std::runtime_error("the page was not rendered");
    // Counting back from the end avoids having to find where the header stops.
    samples_ = ppm.substr(ppm.size() - std::size_t{3} * width_ * height_);
    pixelsPerPoint_ = width_ / pageWidth;
}

Colour Picture::pixel(int column, int row) const {
    if (column < 0 || column >= width_ || row < 0 || row >= height_)
        return kWhite;
    const auto* sample =
        reinterpret_cast<const unsigned char*>(samples_.data()) + 3 * (row * width_ + column);
    return {sample[0], sample[1], sample[2]};
}

// Both ends are included, so a region of a single point visits one pixel. Rounding down, not
// towards zero, keeps -0.5 in pixel -1, off the page. The visitor gets the pixel's centre in
// points.
template <class Visit>
void Picture::forEachPixelIn(const Box& region, Visit visit) const {
    const auto toPixels = [&](double points) {
        return static_cast<int>(std::floor(points * pixelsPerPoint_));
    };
    for (int y = toPixels(region.min.y); y <= toPixels(region.max.y); ++y)
        for (int x = toPixels(region.min.x); x <= toPixels(region.max.x); ++x)
            visit(pixel(x, height_ - 1 - y), Point{(x + 0.5) / pixelsPerPoint_, (y + 0.5) / pixelsPerPoint_});
}

Colour Picture::colourAt(Point point) const {
    Colour found;
    forEachPixelIn({point, point}, [&](Colour colour, Point) { found = colour; });
    return found;
}

// The area is a square. At one pixel per point, (10.5, 10.5) with radius 1 covers columns and rows
// 9 to 11, nine pixels.
bool Picture::hasInkAt(Point point, double radius) const {
    return inkShare({{point.x - radius, point.y - radius}, {point.x + radius, point.y + radius}}) > 0;
}

double Picture::inkShare(const Box& region) const {
    double inked = 0;
    double all = 0;
    // Pixels off the page count as white, so a region that hangs over the edge has a lower share.
    forEachPixelIn(region, [&](Colour colour, Point) {
        inked += isInk(colour);
        ++all;
    });
    return inked / all;
}

Box Picture::inkBounds(std::optional<Box> region) const {
    const Box page{{0, 0}, {width_ / pixelsPerPoint_, height_ / pixelsPerPoint_}};
    Box bounds;
    // Adds pixel centres, so the box ends half a pixel inside the outer edge of the ink.
    forEachPixelIn(region.value_or(page), [&](Colour colour, Point point) {
        if (isInk(colour))
            bounds.add(point);
    });
    return bounds;
}

bool Picture::hasNearby(Colour colour, int column, int row) const {
    // Generous, because the edge of the same line is smoothed differently half a pixel away.
    constexpr int kLikeness = 110;
    for (int y = row - 1; y <= row + 1; ++y)
        for (int x = column - 1; x <= column + 1; ++x)
            if (difference(pixel(x, y), colour) <= kLikeness)
                return true;
    return false;
}

std::pair<int, int> Picture::inkedColumns(int row) const {
    const std::string_view samples =
        row < height_ ? std::string_view(samples_).substr(3 * row * width_, 3 * width_) : "";
    // Any byte below 255 counts, which is stricter than isInk. If only pixel 2 is tinted, its
    // bytes are 6 to 8 and the result is {2, 3}. A blank or absent row gives {width_, 0}, which
    // leaves the other picture's range to decide.
    const std::size_t first = samples.find_first_not_of('\xFF');
    if (first == std::string_view::npos)
        return {width_, 0};
    return {static_cast<int>(first / 3), static_cast<int>(samples.find_last_not_of('\xFF') / 3 + 1)};
}

testing::AssertionResult Picture::matches(const Picture& other, double tolerance) const {
    if (std::abs(width_ - other.width_) > 1 || std::abs(height_ - other.height_) > 1)
        return testing::AssertionFailure() << "the pages differ in size";

    std::string marked(samples_.size(), '\xFF');
    double inked = 0;
    double unmatched = 0;
    for (int row = 0; row < height_; ++row) {
        const auto [ourFirst, ourBound] = inkedColumns(row);
        const auto [theirFirst, theirBound] = other.inkedColumns(row);
        // The other picture may be one pixel wider, but the marked copy has room for this width
        // only.
        const int bound = std::min(width_, std::max(ourBound, theirBound));
        for (int column = std::min(ourFirst, theirFirst); column < bound; ++column) {
            const Colour ours = pixel(column, row);
            const Colour theirs = other.pixel(column, row);
            if (ours == kWhite && theirs == kWhite)
                continue;
            const bool onlyOurs = isInk(ours) && !other.hasNearby(ours, column, row);
            const bool onlyTheirs = isInk(theirs) && !hasNearby(theirs, column, row);
            ++inked;
            unmatched += onlyOurs || onlyTheirs;
            // The marks use 1 instead of 0 because replace() reads a C string: a zero byte would
            // end it early and shift the samples behind it.
            marked.replace(3 * (row * width_ + column), 3,
                           onlyOurs     ? "\xFF\1\1"
                           : onlyTheirs ? "\1\1\xFF"
                                        : "\xD0\xD0\xD0");
        }
    }
    // Multiplying lets two blank pages pass as 0 <= 0. With 10000 inked pixels and a tolerance of
    // 0.002, up to 20 may be unmatched.
    if (unmatched <= tolerance * inked)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format(
               "{:.2f} % of the ink differs; red is only in the first, blue only in the second: {}",
               100 * unmatched / inked, keepPicture(marked, width_, height_));
}

} // namespace sheetwright::test
