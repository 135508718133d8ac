// Image files for tests, and the entities that place them.
#pragma once

#include "tests/support/Drawing.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sheetwright::test {

struct TiffLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t bitsPerPixel = 24; ///< 1, where a set bit is black; 8; or 24
    std::uint32_t compression = 1;   ///< 4 for Group 4
};

/// What precedes the one strip of a TIFF file.
std::string tiffHeader(const TiffLayout& layout, std::size_t stripSize);
std::string tiffFile(const TiffLayout& layout, std::string_view strip);

std::string pngFile(std::uint32_t width, std::uint32_t height, std::string_view rgba);

/// Baseline JPEG, as a camera writes it, of RGB pixels.
std::string jpegFile(std::uint32_t width, std::uint32_t height, std::string_view rgb);

/// So many pixels square, of which each quarter has one value: top left, top right, bottom left, bottom
/// right.
std::string quarters(std::size_t side, const std::array<std::string_view, 4>& pixels);

struct ImagePlacement {
    Point origin{-40, -40};
    Point across{80, 0};
    Point up{0, 80};
    int displayOptions = 7;
};

/// Clip boundaries are given as if the image had 100 by 100 pixels.
Entity image(const std::string& file, const ImagePlacement& placement = {});

/// A drawing with the definition that `image(file)` refers to.
Drawing drawingWithImage(const std::string& file);

} // namespace sheetwright::test
