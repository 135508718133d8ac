// Decoding PNG.

#include "runtime/engines/images/Decoders.h"
#include "runtime/engines/images/ErrorTrap.h"

#include <png.h>

#include <algorithm>
#include <new>

namespace sheetwright::images {
namespace {

// A member of its own, so that libpng's memory is freed even when the reader's constructor throws.
// libpng accepts null pointers here.
struct PngState {
    ~PngState() { png_destroy_read_struct(&png, &info, nullptr); }

    png_structp png = nullptr;
    png_infop info = nullptr;
};

// libpng requires that its error handler does not return, so the calls that read or set up
// decoding run inside `trap_.run`.
void onPngError(png_structp png, png_const_charp message) {
    static_cast<ErrorTrap*>(png_get_error_ptr(png))->spring(message);
}

void onRead(png_structp png, png_bytep target, std::size_t size) {
    // The callback has no result to report a short read with, so it has to raise an error.
    if (static_cast<ImageSource*>(png_get_io_ptr(png))->read(target, size) != size)
        png_error(png, kEndsEarly);
}

/// The bit that stands for black, in an image of nothing but black and white.
std::optional<int> blackBit(png_structp png, png_infop info) {
    // A transparent colour needs an alpha, which one bit per pixel cannot hold.
    if (png_get_bit_depth(png, info) != 1 || png_get_valid(png, info, PNG_INFO_tRNS))
        return std::nullopt;
    if (png_get_color_type(png, info) == PNG_COLOR_TYPE_GRAY)
        return 0;
    png_colorp palette = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &palette, &count);
    const auto sum = [&](int index) {
        return palette[index].red + palette[index].green + palette[index].blue;
    };
    // The parts of white add up to 765. The palette black, white gives 0 and white, black gives 1;
    // other colours or another length give nothing. The count is tested first, so no missing entry
    // is read.
    for (const int bit : {0, 1})
        if (count == 2 && sum(bit) == 0 && sum(1 - bit) == 3 * 255)
            return bit;
    return std::nullopt;
}

class PngReader final : public ImageReader {
public:
    explicit PngReader(ImageSource source) : source_(std::move(source)) {
        png_structp png = state_.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &trap_, onPngError,
                                                              [](png_structp, png_const_charp) {});
        png_infop info = state_.info = png_create_info_struct(png);
        if (!info)
            throw std::bad_alloc();
        trap_.run([&] {
            png_set_read_fn(png, &source_, onRead);
            png_read_info(png, info);
        });
        // `format()` looks at `blackBit_`, so this has to come before the header is set.
        blackBit_ = blackBit(png, info);
        setHeader({png_get_image_width(png, info), png_get_image_height(png, info), format()});
    }

    void readRow(WritableBytes row) override {
        // Decoding is set up at the first row, so the header can be had without it.
        if (nextRow_ == 0)
            start();
        if (interlaced_)
            std::ranges::copy(interlaced_->row(nextRow_), row.begin());
        else
            trap_.run([&] { png_read_row(state_.png, row.data(), nullptr); });
        ++nextRow_;
        // A bitonal row has 1 for black, so an image that stores black as 0 is inverted.
        if (blackBit_ == 0)
            invert(row);
    }

private:
    PixelFormat format() const {
        const int type = png_get_color_type(state_.png, state_.info);
        if (blackBit_)
            return PixelFormat::Bitonal;
        if ((type & PNG_COLOR_MASK_ALPHA) || png_get_valid(state_.png, state_.info, PNG_INFO_tRNS))
            return PixelFormat::Rgba;
        return type == PNG_COLOR_TYPE_GRAY ? PixelFormat::Gray : PixelFormat::Rgb;
    }

    std::optional<Bitmap> decodeWhole() override {
        // Bitonal images are left to `readRow`, which does the inverting.
        if (blackBit_ || png_get_interlace_type(state_.png, state_.info) == PNG_INTERLACE_NONE)
            return std::nullopt;
        start();
        return std::move(interlaced_);
    }

    /// No row of an interlaced image is complete before the last pass.
    void start() {
        png_structp png = state_.png;
        int passes = 1;
        // Expanding turns a palette into RGB, short gray into 8 bits and tRNS into alpha; bitonal
        // rows stay packed. The update comes after all requests, since the row size checked below
        // depends on it.
        trap_.run([&] {
            if (!blackBit_)
                png_set_expand(png);
            if (header().format == PixelFormat::Rgba)
                png_set_gray_to_rgb(png);
            png_set_scale_16(png);
            passes = png_set_interlace_handling(png);
            png_read_update_info(png, state_.info);
        });
        // A larger row would make libpng write past the end of the row buffers.
        if (png_get_rowbytes(png, state_.info) != header().rowSize())
            throw ImageError("its pixels are of an unknown kind");
        if (passes == 1)
            return;
        interlaced_.emplace(header());
        // Each pass fills in some pixels and keeps those of earlier passes, so every pass must get
        // the same bitmap rows. An interlaced PNG has 7 passes.
        trap_.run([&] {
            for (int pass = 0; pass < passes; ++pass)
                for (std::size_t y = 0; y < header().height; ++y)
                    png_read_row(png, interlaced_->row(y).data(), nullptr);
        });
    }

    // libpng holds pointers to the source and the trap, so both are declared before `state_` and
    // outlive it.
    ImageSource source_;
    ErrorTrap trap_;
    PngState state_;
    std::optional<int> blackBit_;
    std::optional<Bitmap> interlaced_;
    std::size_t nextRow_ = 0;
};

} // namespace

std::unique_ptr<ImageReader> openPng(ImageSource source) {
    return std::make_unique<PngReader>(std::move(source));
}

} // namespace sheetwright::images
