/*
 * Chooses a decoder by the first bytes of the data and holds what the decoders share: the byte
 * source they read from, the limits on image size, and the collecting of rows into a bitmap. A
 * decoder reports its size through `setHeader`, which refuses an excessive one. `readBitmap` then
 * takes the whole image from the decoder if it offers one, and otherwise asks for row after row.
 */
#include "runtime/engines/images/ImageReader.h"

#include "runtime/engines/images/Decoders.h"
#include "runtime/system/Limits.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace sheetwright::images {
namespace {

using namespace std::string_view_literals;

struct Decoder {
    std::string_view signature;
    std::unique_ptr<ImageReader> (*open)(ImageSource);
};

// The suffix keeps the zeros inside a signature; without it, the one for big-endian TIFF would
// shrink to "MM".
constexpr Decoder kDecoders[] = {
    {"\x89PNG", openPng},  {"\xFF\xD8", openJpeg}, {"II*\0"sv, openTiff}, {"MM\0*"sv, openTiff},
    {"II+\0"sv, openTiff}, {"MM\0+"sv, openTiff},  {"BM", openBmpOrGif},  {"GIF8", openBmpOrGif},
};

std::unique_ptr<ImageReader> openBySignature(ImageSource source) {
    for (const Decoder& decoder : kDecoders)
        if (source.text().starts_with(decoder.signature))
            return decoder.open(std::move(source));
    throw ImageError("it is not a PNG, JPEG, TIFF, BMP or GIF file");
}

} // namespace

// A `try` around the initializers is what catches a failure to open the file. `bytes_` is a view
// of `file_`, which is declared before it and so exists by then.
ImageSource::ImageSource(const NativePath& path, std::uint64_t maxSize) try
    : file_(std::in_place, path, maxSize), bytes_(file_->bytes()) {
} catch (const FileError& error) {
    throw ImageError(error.what());
}

std::size_t ImageSource::read(void* target, std::size_t size) {
    constexpr std::size_t kMostResident = 16 << 20;
    // A seek may have gone past the end, where the subtraction below would wrap around.
    if (position_ >= bytes_.size())
        return 0;
    size = std::min(size, bytes_.size() - position_);
    std::memcpy(target, bytes_.data() + position_, size);
    position_ += size;
    residentSize_ += size;
    // After more than 16 MiB of reading, the mapped file is told to release its pages and the
    // count starts again. Bytes passed in by a caller have no file to release.
    if (file_ && residentSize_ > kMostResident) {
        file_->releaseUpTo(bytes_.size());
        residentSize_ = 0;
    }
    return size;
}

void ImageReader::setHeader(const ImageHeader& header) {
    if (header.width == 0 || header.height == 0)
        throw ImageError("it has no pixels");
    // The product is made in 64 bits, as 65536 by 65536 would come to 0 in 32.
    if (std::max(header.width, header.height) > limits::kMaxImageSide ||
        std::uint64_t{header.width} * header.height > limits::kMaxImagePixels)
        throw ImageError("it is too large, at " + std::to_string(header.width) + " by " +
                         std::to_string(header.height) + " pixels");
    header_ = header;
}

Bitmap ImageReader::readBitmap(PixelFormat format) {
    if (format == header_.format)
        if (std::optional<Bitmap> whole = decodeWhole())
            return std::move(*whole);

    Bitmap bitmap({header_.width, header_.height, format});
    std::vector<std::uint8_t> row(header_.rowSize());
    for (std::size_t y = 0; y < header_.height; ++y) {
        // In the header's own format a row is written straight into the bitmap; otherwise it goes
        // through the buffer and is converted.
        readRow(format == header_.format ? bitmap.row(y) : row);
        if (format != header_.format)
            convertRow(row, header_.format, bitmap.row(y), format, header_.width);
    }
    return bitmap;
}

std::unique_ptr<ImageReader> openImage(Bytes bytes) {
    return openBySignature(ImageSource(bytes));
}

std::unique_ptr<ImageReader> openImageFile(const NativePath& path) {
    return openBySignature(ImageSource(path, limits::kMaxImageFileBytes));
}

} // namespace sheetwright::images
