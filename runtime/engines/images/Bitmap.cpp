/*
 * Allocates bitmaps within a size limit and converts rows between pixel formats. Conversion goes
 * through a Pixel of red, green, blue and alpha, so a format needs just one case for reading and
 * one for writing.
 */
#include "runtime/engines/images/Bitmap.h"

#include "runtime/system/Limits.h"

#include <algorithm>
#include <array>
#include <new>

namespace sheetwright::images {
namespace {

struct Pixel {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    std::uint8_t alpha = 255;

    // The weights add up to 256, so white stays 255. Pure red gives 76, which is below 128 and so
    // becomes ink.
    std::uint8_t luma() const { return static_cast<std::uint8_t>((77 * red + 150 * green + 29 * blue) >> 8); }
};

Pixel pixelAt(Bytes row, PixelFormat format, std::size_t x) {
    switch (format) {
    case PixelFormat::Bitonal:
        return isInk(row, x) ? Pixel{0, 0, 0} : Pixel{255, 255, 255};
    case PixelFormat::Gray:
        return {row[x], row[x], row[x]};
    case PixelFormat::Rgb:
        return {row[3 * x], row[3 * x + 1], row[3 * x + 2]};
    case PixelFormat::Rgba:
        break;
    }
    return {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
}

// Bitonal pixels only ever set bits, so the row must be zero beforehand. Pixel 10 is bit 0x20 of
// byte 1.
void putPixel(WritableBytes row, PixelFormat format, std::size_t x, const Pixel& pixel) {
    switch (format) {
    case PixelFormat::Bitonal:
        if (pixel.luma() < 128)
            row[x / 8] |= 0x80 >> x % 8;
        break;
    case PixelFormat::Gray:
        row[x] = pixel.luma();
        break;
    case PixelFormat::Rgb:
        std::ranges::copy(std::array{pixel.red, pixel.green, pixel.blue}, &row[3 * x]);
        break;
    case PixelFormat::Rgba:
        std::ranges::copy(std::array{pixel.red, pixel.green, pixel.blue, pixel.alpha}, &row[4 * x]);
        break;
    }
}

} // namespace

Bitmap::Bitmap(const ImageHeader& header) : header_(header) {
    // Checked first, so that an oversized header is refused before any memory is asked for.
    requireRoomInMemory(header.byteSize());
    pixels_.reset(static_cast<std::uint8_t*>(std::calloc(header.byteSize(), 1)));
    if (!pixels_)
        throw std::bad_alloc();
}

void requireRoomInMemory(std::size_t size) {
    if (size > limits::kMaxBitmapBytes)
        throw ImageError("it is too large to be held in memory");
}

void convertRow(Bytes source, PixelFormat from, WritableBytes target, PixelFormat to, std::size_t width) {
    // Also clears the unused bits at the end of a bitonal row.
    std::ranges::fill(target, 0);
    for (std::size_t x = 0; x < width; ++x)
        putPixel(target, to, x, pixelAt(source, from, x));
}

void invert(WritableBytes bytes) {
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(~byte);
}

} // namespace sheetwright::images
