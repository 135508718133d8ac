// The file that the image conversion makes: this header, four sections that nobody needs, a palette if the
// colour type asks for one, and the rows of pixels with nothing between them.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace sheetwright::folium {

/// Any other value is direct colour too.
enum class ColorType : std::uint16_t { Bilevel = 0, Gray = 1, Direct = 2, Palette = 3 };

struct ConvertedImageHeader {
    std::array<std::uint8_t, 4> unusedStart{};
    std::int32_t width = 0;
    std::int32_t height = 0; // negative when the last row comes first
    std::uint16_t planes = 1;
    std::uint16_t bitsPerPlane = 0;
    std::array<std::uint8_t, 4> unusedMiddle{};
    ColorType colorType = ColorType::Direct;
    std::array<std::uint8_t, 90> unusedEnd{};
    std::array<std::int32_t, 4> sectionSizes{};
};

static_assert(sizeof(ConvertedImageHeader) == 128 && std::endian::native == std::endian::little);

/// All the reds, then all the greens, then all the blues.
using ConvertedImagePalette = std::array<std::array<std::uint8_t, 256>, 3>;

} // namespace sheetwright::folium
