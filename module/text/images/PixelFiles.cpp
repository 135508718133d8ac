/*
 * Writes an image into temporary files of raw pixels, with opacity kept apart from colour. The
 * constructor decides from the layout and the look which buffers and files are needed, and
 * writeRow follows that choice by testing which of them exist. Where the look blends onto white
 * there is no opacity file, and rows that are not indexed are blended before they are written.
 */
#include "module/text/images/PixelFiles.h"

#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/FoliumTables.h"

#include <algorithm>

namespace sheetwright {
namespace {

using images::PixelFormat;

/// What is left of the background of a bitonal image when the entity is transparent too.
constexpr std::uint8_t kFaintBackground = 10;

// The context owns the file and the writer only the open handle, so the file outlives the writer.
FileHolder create(std::optional<LibraryTempFile>& file) {
    return FileHolder(ScrivSupport.openFileEx(file.emplace().path(), folium::FileMode::Write));
}

} // namespace

PixelFileWriter::PixelFileWriter(ImageExportContext& context, const PixelLayout& layout)
    : look_(context.look), layout_(layout) {
    const bool hasAlphaChannel = layout.colourDepth == 32;
    if (hasAlphaChannel)
        colours_.resize(3 * std::size_t{layout.width});
    // These values hold for every row unless takeOpacity overwrites them.
    if (look_.useEntityTransparency() || (hasAlphaChannel && look_.transparentBackground))
        alphas_.resize(layout.width, look_.entityAlpha);

    context.closeTempFiles();
    // At 32 bits, 100 pixels count 300 bytes of colour and 100 of opacity, even if the opacity is
    // then blended in.
    const std::uint64_t bytesPerRow = (hasAlphaChannel ? colours_.size() : layout.rowSize()) + alphas_.size();
    if (!TempSpaceAvailable(bytesPerRow * layout.height))
        RaiseFoliumError("there is no room for it in the folder for temporary files");
    pixelDataFile_ = create(context.pixelData);
    if (!alphas_.empty() && !look_.blendsOntoWhite)
        alphaDataFile_ = create(context.alphaData);
}

void PixelFileWriter::writeRow(images::WritableBytes row) {
    if (!alphas_.empty() && look_.transparentBackground)
        takeOpacity(row);
    if (!colours_.empty())
        images::convertRow(row, PixelFormat::Rgba, colours_, PixelFormat::Rgb, layout_.width);
    const images::WritableBytes colours = colours_.empty() ? row : colours_;
    if (alphaDataFile_)
        ScrivSupport.writeFile(alphaDataFile_.get(), std::as_bytes(std::span(alphas_)));
    else if (!alphas_.empty() && !layout_.indexed)
        blendOntoWhite(colours);
    ScrivSupport.writeFile(pixelDataFile_.get(), std::as_bytes(colours));
}

// The smaller opacity wins: with an entity at 128, a pixel at 200 becomes 128 and one at 90 stays.
void PixelFileWriter::takeOpacity(images::Bytes row) {
    if (layout_.colourDepth == 32) {
        for (std::size_t x = 0; x < alphas_.size(); ++x)
            alphas_[x] = std::min(row[4 * x + 3], look_.entityAlpha);
    } else if (layout_.colourDepth == 1) {
        for (std::size_t x = 0; x < alphas_.size(); ++x)
            alphas_[x] = images::isInk(row, x) ? look_.entityAlpha : kFaintBackground;
    }
}

void PixelFileWriter::blendOntoWhite(images::WritableBytes colours) const {
    // Needs whole bytes per pixel: 300 bytes for 100 pixels give 3, but a bitonal row's 13 would
    // give 0. writeRow keeps indexed rows away.
    const std::size_t pixelSize = colours.size() / alphas_.size();
    for (std::size_t x = 0; x < alphas_.size(); ++x)
        for (std::uint8_t& value : colours.subspan(x * pixelSize, pixelSize))
            value = images::blendedOntoWhite(value, alphas_[x]);
}

void WriteScanLinePixelFiles(ImageExportContext& context, const images::Bitmap& scanLines) {
    const images::ImageHeader& header = scanLines.header();
    PixelFileWriter writer(context, {.width = header.width,
                                     .height = header.height,
                                     .colourDepth = static_cast<int>(header.format),
                                     .indexed = header.format == PixelFormat::Bitonal});
    for (std::size_t y = 0; y < header.height; ++y)
        writer.writeRow(scanLines.row(y));
}

} // namespace sheetwright
