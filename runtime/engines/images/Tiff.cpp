// Decoding TIFF, and encoding its Group 4 strips.

#include "runtime/engines/images/Decoders.h"
#include "runtime/engines/images/Encoders.h"
#include "runtime/engines/images/TiffFile.h"

#include <algorithm>
#include <vector>

namespace sheetwright::images {
namespace {

/// Plain strips are read as they are. The library turns any other layout into RGBA, a band of rows at a time.
class TiffReader final : public ImageReader {
public:
    // `file_` is opened on the member `source_`, which therefore has to be declared before it.
    explicit TiffReader(ImageSource source) : source_(std::move(source)), file_(source_) {
        char reason[1024] = "";
        if (!tiffLibrary().RGBAImageBegin(&image_, file_, true, reason))
            throw ImageError(reason);
        // Takes charge only after a successful start, so a failed one is not ended.
        imageEnd_.reset(&image_);
        setHeader({image_.width, image_.height, format()});
        // Compares with the header, so it has to follow `setHeader`.
        isPlain_ = hasPlainStrips();
    }

    void readRow(WritableBytes row) override {
        if (isPlain_)
            readPlainRow(row);
        else
            readConvertedRow(row);
        ++nextRow_;
    }

private:
    bool isGray() const {
        return image_.photometric == PHOTOMETRIC_MINISWHITE || image_.photometric == PHOTOMETRIC_MINISBLACK;
    }

    PixelFormat format() const {
        if (image_.alpha != 0)
            return PixelFormat::Rgba;
        if (!isGray())
            return PixelFormat::Rgb;
        // Gray of another depth, such as 4 or 16 bits, also becomes `Gray`, by way of the
        // converted rows.
        return image_.bitspersample == 1 ? PixelFormat::Bitonal : PixelFormat::Gray;
    }

    bool hasPlainStrips() const {
        // All of this must hold for a stored row to match a row of the header's format, apart from
        // inverting. RGB of 8 bits gives 8 * 3 = 24 and passes; gray of 16 bits does not equal 8
        // and is converted. The last test keeps the library from writing past the row.
        return !tiffLibrary().IsTiled(file_) && image_.isContig && image_.alpha == 0 &&
               image_.orientation == ORIENTATION_TOPLEFT &&
               (isGray() || image_.photometric == PHOTOMETRIC_RGB) &&
               image_.bitspersample * image_.samplesperpixel == static_cast<int>(header().format) &&
               tiffLibrary().ScanlineSize64(file_) == header().rowSize();
    }

    void readPlainRow(WritableBytes row) {
        file_.check(tiffLibrary().ReadScanline(file_, row.data(), nextRow_, 0) == 1);
        // Black is 1 in a bitonal row but 0 in a gray one, so opposite kinds need inverting.
        const bool bitonal = header().format == PixelFormat::Bitonal;
        if (image_.photometric == (bitonal ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_MINISWHITE))
            invert(row);
    }

    /// An image that is stored upside down is turned over as a whole.
    std::uint32_t bandHeight() const {
        if (image_.orientation != ORIENTATION_TOPLEFT)
            return header().height;
        const std::uint32_t tag = tiffLibrary().IsTiled(file_) ? TIFFTAG_TILELENGTH : TIFFTAG_ROWSPERSTRIP;
        // Without a rows-per-strip tag the default is the largest 32-bit number, which is cut to
        // the image's height. A 0 becomes 1, so that a band has at least one row.
        return std::clamp(file_.field<std::uint32_t>(tag), 1U, header().height);
    }

    void readBand() {
        // The last band may be shorter: 100 rows in strips of 64 come as 64 and 36.
        const std::uint32_t rows = std::min(bandHeight(), header().height - nextRow_);
        const std::size_t pixels = std::size_t{header().width} * rows;
        // Has to come before the allocation, as the size comes from the file.
        requireRoomInMemory(pixels * sizeof(std::uint32_t));
        band_.resize(pixels);
        // The library would otherwise deliver the bottom row first.
        image_.req_orientation = ORIENTATION_TOPLEFT;
        image_.row_offset = static_cast<int>(nextRow_);
        file_.check(tiffLibrary().RGBAImageGet(&image_, band_.data(), header().width, rows));
        nextPixel_ = 0;
    }

    void readConvertedRow(WritableBytes row) {
        // Both are 0 at the start, so the first row already loads a band.
        if (nextPixel_ == band_.size())
            readBand();
        rgba_.resize(4 * std::size_t{header().width});
        for (auto byte = rgba_.begin(); byte != rgba_.end();) {
            // The library has multiplied the colours by the alpha.
            const std::uint32_t pixel = band_[nextPixel_++];
            const std::uint32_t alpha = TIFFGetA(pixel);
            // Divides the alpha out again: 64 at alpha 128 becomes 127. The minimum catches a
            // colour greater than its alpha, and a fully transparent pixel becomes white instead
            // of a division by 0.
            for (const std::uint32_t value : {TIFFGetR(pixel), TIFFGetG(pixel), TIFFGetB(pixel)})
                *byte++ = static_cast<std::uint8_t>(alpha == 0 ? 255 : std::min(255U, value * 255 / alpha));
            *byte++ = static_cast<std::uint8_t>(alpha);
        }
        convertRow(rgba_, PixelFormat::Rgba, row, header().format, header().width);
    }

    ImageSource source_;
    TiffFile file_;
    TIFFRGBAImage image_{};
    // Declared after `file_`, so the conversion is ended before the file is closed.
    std::unique_ptr<TIFFRGBAImage, decltype(TiffLibrary::RGBAImageEnd)> imageEnd_{nullptr,
                                                                                  tiffLibrary().RGBAImageEnd};
    bool isPlain_ = false;
    std::uint32_t nextRow_ = 0;
    std::vector<std::uint32_t> band_;
    std::size_t nextPixel_ = 0;
    std::vector<std::uint8_t> rgba_;
};

} // namespace

std::unique_ptr<ImageReader> openTiff(ImageSource source) {
    return std::make_unique<TiffReader>(std::move(source));
}

// Lets the library write a TIFF with a single strip into a string, then returns what follows from
// the strip's offset. `written` has to outlive `file`, which appends to it.
std::string encodeGroup4(const ImageHeader& header, const RowSource& nextRow) {
    const TiffLibrary& library = tiffLibrary();
    std::string written;
    const TiffFile file(written);
    for (const auto& [tag, value] :
         {std::pair<std::uint32_t, std::uint32_t>{TIFFTAG_IMAGEWIDTH, header.width},
          {TIFFTAG_IMAGELENGTH, header.height},
          {TIFFTAG_ROWSPERSTRIP, header.height},
          {TIFFTAG_BITSPERSAMPLE, 1},
          {TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG},
          {TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4}})
        file.check(library.SetField(file, tag, value));

    // One buffer serves all rows; `nextRow` fills it before each write.
    std::vector<std::uint8_t> row(header.rowSize());
    for (std::uint32_t y = 0; y < header.height; ++y) {
        nextRow(row);
        file.check(library.WriteScanline(file, row.data(), y, 0) == 1);
    }
    // Completes the strip without writing a directory, so the strip's data come last in the
    // string. The result is copied before `file` is cleaned up, which may still write.
    file.check(library.FlushData(file));
    return written.substr(library.GetStrileOffset(file, 0));
}

} // namespace sheetwright::images
