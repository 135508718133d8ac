// Reading PNG, JPEG, TIFF, BMP and GIF images. Opening one reads only its header; the pixels follow row by
// row, or all at once. Everything here throws `ImageError`.
//
//     const Bitmap bitmap = openImageFile(path)->readBitmap(PixelFormat::Rgb);
#pragma once

#include "runtime/engines/images/Bitmap.h"
#include "runtime/system/files/Path.h"

#include <memory>
#include <optional>

namespace sheetwright::images {

class ImageReader {
public:
    ImageReader(const ImageReader&) = delete;
    ImageReader& operator=(const ImageReader&) = delete;
    virtual ~ImageReader() = default;

    const ImageHeader& header() const { return header_; }

    /// The next row from the top, in the header's format.
    virtual void readRow(WritableBytes row) = 0;

    /// All rows, in place of `readRow`.
    Bitmap readBitmap(PixelFormat format);

protected:
    ImageReader() = default;

    /// Refuses a size that no real image has.
    void setHeader(const ImageHeader& header);

    /// For a decoder that can only make the whole image anyway.
    virtual std::optional<Bitmap> decodeWhole() { return std::nullopt; }

private:
    ImageHeader header_;
};

/// The format is told from the content. The bytes must outlive the reader.
std::unique_ptr<ImageReader> openImage(Bytes bytes);
std::unique_ptr<ImageReader> openImageFile(const NativePath& path);

/// Whether the file is a JPEG of gray or RGB pixels in the coding that every PDF reader decodes, so that a
/// PDF can carry its bytes as they are. Its data are decoded at a small scale, so that one that is damaged
/// throws here as it would when it was read whole; one whose data end before its end marker is no such JPEG.
bool isPlainJpeg(const NativePath& path);

} // namespace sheetwright::images
