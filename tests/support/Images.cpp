/*
 * Encodes small image files in memory, TIFF by hand and PNG and JPEG through their libraries, and
 * builds the drawing objects that show an image. `image` and `drawingWithImage` meet only through
 * the handle hashed from `file`, so both need the same string.
 */
#include "tests/support/Images.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>

// After <cstdio>, which it needs.
#include <jpeglib.h>

namespace sheetwright::test {
namespace {

// The lowest byte comes first, so 42 in two bytes is 2A 00. Bytes beyond `size` are dropped.
std::string littleEndian(std::size_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

} // namespace

std::string tiffHeader(const TiffLayout& layout, std::size_t stripSize) {
    constexpr std::size_t kFieldCount = 8;
    // Eight bytes of header and two of field count, twelve for each field, and four for the next
    // directory's offset: 10 + 96 + 4 = 110, where the strip begins.
    constexpr std::size_t kStripAt = 10 + 12 * kFieldCount + 4;
    constexpr int kLong = 4;
    const std::size_t samples = layout.bitsPerPixel == 24 ? 3 : 1;
    // 24 bits give 2, RGB; 8 bits give 1, where zero is black; 1 bit gives 0, where zero is white.
    const std::size_t photometric = layout.bitsPerPixel == 24 ? 2 : layout.bitsPerPixel / 8;
    // TIFF wants the fields in ascending order of tag.
    const std::pair<int, std::size_t> fields[kFieldCount] = {{256, layout.width},
                                                             {257, layout.height},
                                                             {258, layout.bitsPerPixel / samples},
                                                             {259, layout.compression},
                                                             {262, photometric},
                                                             {273, kStripAt},
                                                             {277, samples},
                                                             {279, stripSize}};

    std::string header = "II" + littleEndian(42, 2) + littleEndian(8, 4) + littleEndian(kFieldCount, 2);
    for (const auto& [tag, value] : fields)
        header += littleEndian(tag, 2) + littleEndian(kLong, 2) + littleEndian(1, 4) + littleEndian(value, 4);
    return header + littleEndian(0, 4);
}

std::string tiffFile(const TiffLayout& layout, std::string_view strip) {
    return tiffHeader(layout, strip.size()).append(strip);
}

std::string pngFile(std::uint32_t width, std::uint32_t height, std::string_view rgba) {
    png_image png{.version = PNG_IMAGE_VERSION, .width = width, .height = height, .format = PNG_FORMAT_RGBA};
    // An upper bound at first; the write call replaces it with the real length, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string file(size, '\0');
    png_image_write_to_memory(&png, file.data(), &size, false, rgba.data(), 0, nullptr);
    return file.substr(0, size);
}

std::string jpegFile(std::uint32_t width, std::uint32_t height, std::string_view rgb) {
    jpeg_compress_struct codec{};
    jpeg_error_mgr errors{};
    // Must be set before the codec is created, as creation can already report errors.
    codec.err = jpeg_std_error(&errors);
    jpeg_create_compress(&codec);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    // The library allocates the buffer and may replace it as it grows, so `data` is read only
    // after finishing, and is freed here.
    jpeg_mem_dest(&codec, &data, &size);
    codec.image_width = width;
    codec.image_height = height;
    codec.input_components = 3;
    codec.in_color_space = JCS_RGB;
    jpeg_set_defaults(&codec);
    jpeg_start_compress(&codec, TRUE);
    for (std::uint32_t y = 0; y < height; ++y) {
        // Rows are packed without padding, so `rgb` must hold 3 * width * height bytes. The cast
        // is there because the library's row type isn't const.
        auto row = reinterpret_cast<JSAMPROW>(const_cast<char*>(rgb.data() + std::size_t{3} * width * y));
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);
    std::string file(reinterpret_cast<const char*>(data), size);
    std::free(data);
    return file;
}

// Pixels are given row by row, two to a row. For side 4, x = 1 and y = 3 give 2 * 1 + 0, the third
// entry.
std::string quarters(std::size_t side, const std::array<std::string_view, 4>& pixels) {
    std::string bytes;
    for (std::size_t y = 0; y < side; ++y)
        for (std::size_t x = 0; x < side; ++x)
            bytes += pixels[2 * (2 * y / side) + 2 * x / side];
    return bytes;
}

Entity image(const std::string& file, const ImagePlacement& placement) {
    constexpr double kPixels = 100;
    // DXF wants the vectors of a single pixel: 50 units across 100 pixels is written as 0.5.
    const auto onePixel = [](Point side) { return Point{side.x / kPixels, side.y / kPixels}; };
    return {"IMAGE",
            Tags{{100, "AcDbRasterImage"}} + pointTags(10, placement.origin) +
                pointTags(11, onePixel(placement.across)) + pointTags(12, onePixel(placement.up)) +
                Tags{{13, kPixels}, {23, kPixels}, {340, handleOf(file)}, {70, placement.displayOptions}}};
}

Drawing drawingWithImage(const std::string& file) {
    return Drawing{}.object("IMAGEDEF", file, {{100, "AcDbRasterImageDef"}, {1, file}, {280, 1}});
}

} // namespace sheetwright::test
