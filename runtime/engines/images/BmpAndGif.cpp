// Decoding BMP, and the first picture of a GIF.

#include "runtime/engines/images/Decoders.h"

#include <stb/stb_image.h>

#include <cstdlib>
#include <utility>

namespace sheetwright::images {
namespace {

// The client pointer of the stb_image callbacks below. Each pass over the source makes its own, so
// `ranOut` tells of that pass alone.
struct Input {
    ImageSource& source;
    bool ranOut = false; ///< The decoder itself would go on with zeros.
};

int readInput(void* client, char* target, int size) {
    Input& input = *static_cast<Input*>(client);
    const std::size_t count = input.source.read(target, static_cast<std::size_t>(size));
    // A short read is still fine; only one that yields nothing shows that the decoder wanted bytes
    // past the end.
    input.ranOut = input.ranOut || count == 0;
    return static_cast<int>(count);
}

void skipInput(void* client, int count) {
    ImageSource& source = static_cast<Input*>(client)->source;
    // stb_image may pass a negative count to step back. It wraps around as a `std::size_t` and the
    // sum wraps back: from position 100, a count of -3 leads to 97.
    source.seek(source.position() + static_cast<std::size_t>(count));
}

int isInputAtEnd(void* client) {
    const ImageSource& source = static_cast<Input*>(client)->source;
    return source.position() >= source.bytes().size();
}

constexpr stbi_io_callbacks kCallbacks{readInput, skipInput, isInputAtEnd};

bool isBlackAndWhiteBmp(std::string_view file) {
    constexpr std::size_t kInfoHeaderAt = 14;
    constexpr std::size_t kBitCountAt = 28;
    // The length is given because a view of the bare literal would stop at its first zero and be
    // empty.
    constexpr std::string_view kBlack("\0\0\0", 3);
    constexpr std::string_view kWhite = "\xFF\xFF\xFF";
    if (!file.starts_with("BM") || file.size() <= kBitCountAt || file[kBitCountAt] != 1)
        return false;
    // The palette follows the info header, whose size is taken from its lowest byte: 40 puts the
    // palette at 54, so two entries of four bytes need a file of 62. The fourth byte of an entry
    // is left out of the comparison.
    const std::size_t paletteAt = kInfoHeaderAt + static_cast<std::uint8_t>(file[kInfoHeaderAt]);
    if (file.size() < paletteAt + 8)
        return false;
    const auto colors = std::pair(file.substr(paletteAt, 3), file.substr(paletteAt + 4, 3));
    return colors == std::pair(kBlack, kWhite) || colors == std::pair(kWhite, kBlack);
}

class BmpOrGifReader final : public ImageReader {
public:
    explicit BmpOrGifReader(ImageSource source) : source_(std::move(source)) {
        Input input{source_};
        int width = 0;
        int height = 0;
        int channels = 0;
        if (!stbi_info_from_callbacks(&kCallbacks, &input, &width, &height, &channels))
            throw ImageError("it is damaged, or compressed in an unknown way");
        // The height is negative for a BMP whose rows are stored from the top, so the sign is
        // dropped. `decoded_` describes what stb_image is asked to deliver, while the header may
        // promise Bitonal instead.
        decoded_ = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(std::llabs(height)),
                    channels == 4 ? PixelFormat::Rgba : PixelFormat::Rgb};
        setHeader({decoded_.width, decoded_.height,
                   isBlackAndWhiteBmp(source_.text()) ? PixelFormat::Bitonal : decoded_.format});
    }

    void readRow(WritableBytes row) override {
        // The first row costs the decoding of the whole picture, which is then kept for the rows
        // after it.
        if (!bitmap_)
            bitmap_ = decode();
        convertRow(bitmap_->row(nextRow_++), decoded_.format, row, header().format, decoded_.width);
    }

private:
    std::optional<Bitmap> decodeWhole() override {
        // A black-and-white picture still needs `convertRow`, so returning nothing sends
        // `readBitmap` back to `readRow`.
        return header().format == decoded_.format ? std::optional(decode()) : std::nullopt;
    }

    Bitmap decode() {
        requireRoomInMemory(decoded_.byteSize());
        // Reading the header in the constructor has moved the position.
        source_.seek(0);
        Input input{source_};
        int width = 0;
        int height = 0;
        int channels = 0;
        Bitmap::Memory pixels(stbi_load_from_callbacks(&kCallbacks, &input, &width, &height, &channels,
                                                       static_cast<int>(decoded_.format) / 8));
        // Tested before the result, because a truncated file can still give a picture, filled up
        // with zeros.
        if (input.ranOut)
            throw ImageError(kEndsEarly);
        if (!pixels || std::cmp_not_equal(width, decoded_.width) ||
            std::cmp_not_equal(height, decoded_.height))
            throw ImageError("it is damaged");
        return {decoded_, std::move(pixels)};
    }

    ImageSource source_;
    ImageHeader decoded_;
    std::optional<Bitmap> bitmap_;
    std::size_t nextRow_ = 0;
};

} // namespace

std::unique_ptr<ImageReader> openBmpOrGif(ImageSource source) {
    return std::make_unique<BmpOrGifReader>(std::move(source));
}

} // namespace sheetwright::images
