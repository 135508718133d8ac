/*
 * Checks that image files of several formats are read into pixels with the top row first, that
 * files cut short are refused, and that brightness, contrast and fade change pixels as expected.
 * The samples are tiny files built in memory, partly by the program's own encoders and partly byte
 * by byte, all showing the same picture so that one set of expectations serves them all.
 */
#include "runtime/engines/images/ImageReader.h"

#include "runtime/engines/images/Encoders.h"
#include "runtime/engines/images/PixelAdjustments.h"
#include "tests/support/Images.h"

namespace sheetwright::test {
namespace {

using namespace images;
using namespace std::string_literals;

struct Sample {
    const char* name;
    std::string file;
    PixelFormat format;
};

/// Each two pixels wide and high, with a black top row and a white bottom row.
std::vector<Sample> samples() {
    // The returned function keeps its value between calls and inverts it after each row: 0 gives a
    // row of 0 and then one of 255. It therefore counts on being called once per row, from the
    // top.
    const auto rows = [](std::uint8_t top) {
        return [value = top](WritableBytes row) mutable {
            std::ranges::fill(row, value);
            value = static_cast<std::uint8_t>(~value);
        };
    };
    // The pixel data start at 54, the 14 bytes of file header plus 40 of image header, or at 62
    // when a palette of two 4-byte colours lies between. The 25 zeros are the high byte of the
    // depth and the 24 remaining header bytes.
    const auto bmp = [](char dataAt, char depth, const std::string& data) {
        return "BM\0\0\0\0\0\0\0\0"s + dataAt + "\0\0\0\x28\0\0\0\2\0\0\0\2\0\0\0\1\0"s + depth +
               std::string(25, 0) + data;
    };
    const std::string black = "\0\0\0\xFF"s;
    const std::string white = "\xFF\xFF\xFF\xFF"s;
    // BMP stores the bottom row first, so its white bytes precede the black ones. Rows are padded
    // to 4 bytes: two 24-bit pixels take 6 bytes and fill 8.
    return {
        {"PNG", pngFile(2, 2, black + black + white + white), PixelFormat::Rgba},
        {"JPEG", encodeJpeg({2, 2, PixelFormat::Gray}, 0.01, rows(0)), PixelFormat::Gray},
        {"TIFF", tiffFile({2, 2, 8}, "\0\0\xFF\xFF"s), PixelFormat::Gray},
        {"Group 4", tiffFile({2, 2, 1, 4}, encodeGroup4({2, 2, PixelFormat::Bitonal}, rows(255))),
         PixelFormat::Bitonal},
        {"BMP", bmp(54, 24, std::string(8, '\xFF') + std::string(8, 0)), PixelFormat::Rgb},
        {"bitonal BMP", bmp(62, 1, black + white + "\xC0\0\0\0\0\0\0\0"s), PixelFormat::Bitonal},
        {"GIF", "GIF89a\2\0\2\0\x80\0\0\0\0\0\xFF\xFF\xFF,\0\0\0\0\2\0\2\0\0\2\3\x04\x12\x05\0;"s,
         PixelFormat::Rgba},
    };
}

// Hands over a pointer into the string, so the string should outlive the reader.
std::unique_ptr<ImageReader> open(const std::string& file) {
    return openImage({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
}

TEST(ImageReader, EveryFormatGivesItsTopRowFirst) {
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.name);
        const auto reader = open(sample.file);
        EXPECT_EQ(reader->header().format, sample.format);
        const Bitmap bitmap = reader->readBitmap(PixelFormat::Rgb);
        ASSERT_EQ(bitmap.pixels().size(), 12);
        // The margin leaves room for JPEG, which does not keep values exactly.
        EXPECT_LT(std::ranges::max(bitmap.row(0)), 8);
        EXPECT_GT(std::ranges::min(bitmap.row(1)), 247);
    }
}

TEST(ImageReader, AFileThatEndsEarlyIsAnError) {
    for (const Sample& sample : samples()) {
        // A PNG ends in a 12-byte closing chunk, so cutting 5 bytes would leave the pixels whole;
        // 30 reaches into their data.
        const std::string start =
            sample.file.substr(0, sample.file.size() - (sample.name == "PNG"s ? 30 : 5));
        EXPECT_THROW(open(start)->readBitmap(PixelFormat::Rgb), ImageError) << sample.name;
    }
}

TEST(PixelAdjuster, FollowsItsCurvesAndLeavesWhiteAlone) {
    using Pixel = std::array<std::uint8_t, 3>;
    // Fade 50 moves a channel halfway to 255: 0 gives 128 and 200 gives 228. Brightness 75 adds 63
    // and stops at 255. White is spared as a whole pixel, not per channel: at brightness 0, 255
    // beside 200 and 0 still turns black. The last case ends at 255 and not 127, so brightness
    // acts after contrast.
    const std::tuple<PixelAdjustments, Pixel, Pixel> cases[] = {
        {{.brightness = 0}, {255, 200, 0}, {0, 0, 0}},
        {{.brightness = 40}, {255, 200, 30}, {255, 160, 0}},
        {{.brightness = 75}, {255, 200, 0}, {255, 255, 63}},
        {{.contrast = 0}, {255, 200, 0}, {127, 127, 127}},
        {{.contrast = 25}, {255, 200, 110}, {255, 168, 127}},
        {{.contrast = 75}, {128, 127, 10}, {159, 95, 0}},
        {{.fade = 50}, {255, 200, 0}, {255, 228, 128}},
        {{.brightness = 0, .contrast = 0}, {255, 255, 255}, {255, 255, 255}},
        {{.brightness = 100, .contrast = 0}, {1, 2, 3}, {255, 255, 255}},
    };
    // Binds a copy of the case, because the pixel is adjusted in place.
    for (auto [adjustments, pixel, expected] : cases) {
        PixelAdjuster(adjustments).adjust(pixel, PixelFormat::Rgb);
        EXPECT_EQ(pixel, expected);
    }
}

} // namespace
} // namespace sheetwright::test
