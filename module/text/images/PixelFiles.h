// Splits an image, row by row, into the context's two temporary files: its colours, and its opacity, in which
// the alpha channel, the transparent background and the entity's transparency come together.
#pragma once

#include "module/text/images/ImageExportContext.h"

#include <vector>

namespace sheetwright {

struct PixelLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int colourDepth = 24; ///< 1, 4, 8, 24 or 32 bits in a pixel
    bool indexed = false;

    std::size_t rowSize() const {
        return (std::size_t{width} * static_cast<std::size_t>(colourDepth) + 7) / 8;
    }
};

class PixelFileWriter {
public:
    /// Raises a library error when the files would not fit on the disk.
    PixelFileWriter(ImageExportContext& context, const PixelLayout& layout);

    /// The next from the top. It may be changed on the way.
    void writeRow(images::WritableBytes row);

private:
    void takeOpacity(images::Bytes row);
    void blendOntoWhite(images::WritableBytes colours) const;

    const ImageLook& look_;
    PixelLayout layout_;
    std::vector<std::uint8_t> colours_; ///< empty without an alpha channel
    std::vector<std::uint8_t> alphas_;  ///< empty for an opaque image
    FileHolder pixelDataFile_;
    FileHolder alphaDataFile_;
};

void WriteScanLinePixelFiles(ImageExportContext& context, const images::Bitmap& scanLines);

} // namespace sheetwright
