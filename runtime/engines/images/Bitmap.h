// Pixels in memory: rows from the top down, with nothing between them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <stdexcept>

namespace sheetwright::images {

using Bytes = std::span<const std::uint8_t>;
using WritableBytes = std::span<std::uint8_t>;

/// An image cannot be read or written. The message says why, and leaves naming the file to the caller.
class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The value is the number of bits in a pixel.
enum class PixelFormat {
    Bitonal = 1, ///< The leftmost pixel is the highest bit, and a set bit is ink.
    Gray = 8,
    Rgb = 24,
    Rgba = 32, ///< The colours are not multiplied by the alpha; 255 is opaque.
};

struct ImageHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    PixelFormat format = PixelFormat::Rgb;

    std::size_t rowSize() const { return (std::size_t{width} * static_cast<std::size_t>(format) + 7) / 8; }
    std::size_t byteSize() const { return rowSize() * height; }
};

class Bitmap {
public:
    struct Free {
        void operator()(void* block) const { std::free(block); }
    };
    /// From the C heap, so that a decoder's own buffer need not be copied.
    using Memory = std::unique_ptr<std::uint8_t[], Free>;

    /// Throws `ImageError` for more pixels than may be held at once.
    explicit Bitmap(const ImageHeader& header);
    Bitmap(const ImageHeader& header, Memory pixels) : header_(header), pixels_(std::move(pixels)) {}

    const ImageHeader& header() const { return header_; }
    WritableBytes pixels() const { return {pixels_.get(), header_.byteSize()}; }
    WritableBytes row(std::size_t y) const {
        return pixels().subspan(y * header_.rowSize(), header_.rowSize());
    }

private:
    ImageHeader header_;
    Memory pixels_;
};

/// Throws `ImageError` when a buffer of that many bytes is more than one image may take.
void requireRoomInMemory(std::size_t size);

inline bool isInk(Bytes bitonalRow, std::size_t x) {
    return bitonalRow[x / 8] >> (7 - x % 8) & 1;
}

inline std::uint8_t blendedOntoWhite(std::uint8_t value, std::uint8_t alpha) {
    return static_cast<std::uint8_t>(255 - ((255 - value) * alpha + 127) / 255);
}

/// Ink becomes black on white, and what is dark becomes ink. Without their alpha, colours stay as they are.
void convertRow(Bytes source, PixelFormat from, WritableBytes target, PixelFormat to, std::size_t width);

void invert(WritableBytes bytes);

} // namespace sheetwright::images
