// Writing converted image files from image files and from PDF pages.

#include "runtime/engines/images/PdfPage.h"
#include "runtime/folium/api/ConvertedImageFile.h"
#include "runtime/folium/core/File.h"
#include "runtime/folium/core/Tables.h"
#include "runtime/folium/document/Document.h"

#include <numeric>

namespace sheetwright::folium {

namespace {

using images::PixelFormat;

// Entry n is n in every plane, so a palette index is its own gray level.
ConvertedImagePalette grayRamp() {
    ConvertedImagePalette palette;
    for (auto& plane : palette)
        std::iota(plane.begin(), plane.end(), 0);
    return palette;
}

/// An image without colour gets a byte for each pixel, and the colour type `grayType`.
void writeConvertedFile(images::ImageReader& reader, ColorType grayType, const FilePath& path) {
    const images::ImageHeader source = reader.header();
    // Bitonal rows are widened to gray, and other formats stay as they are. This needs the
    // enumerators of PixelFormat to ascend with depth, and the header below also stores their
    // value as its number of bits.
    const images::ImageHeader target{source.width, source.height, std::max(source.format, PixelFormat::Gray)};
    const ConvertedImageHeader header{.width = static_cast<std::int32_t>(target.width),
                                      .height = static_cast<std::int32_t>(target.height),
                                      .bitsPerPlane = static_cast<std::uint16_t>(target.format),
                                      .colorType =
                                          target.format == PixelFormat::Gray ? grayType : ColorType::Direct};
    File file(path, FileMode::Write);
    // The header goes out as it lies in memory, so the layout of the struct is the file format.
    // Changing a member or its order changes the files.
    file.write(std::as_bytes(std::span(&header, 1)));
    // The palette lies between the header and the pixels, and only files of this colour type have
    // one.
    if (header.colorType == ColorType::Palette) {
        const ConvertedImagePalette palette = grayRamp();
        file.write(std::as_bytes(std::span(palette)));
    }

    std::vector<std::uint8_t> bits(source.rowSize());
    std::vector<std::uint8_t> row(target.rowSize());
    for (std::uint32_t y = 0; y < source.height; ++y) {
        // With equal formats the row is read straight into the output buffer and `bits` stays
        // unused. Otherwise it is read into `bits` and converted. Only one row is in memory at a
        // time, whatever the height.
        reader.readRow(source.format == target.format ? row : bits);
        if (source.format != target.format)
            images::convertRow(bits, source.format, row, target.format, source.width);
        file.write(std::as_bytes(std::span(row)));
    }
}

void convertImageFile(const FilePath& source, const FilePath& output) {
    // The source is opened before writeConvertedFile creates the output, so an exception while
    // opening it leaves an existing output file as it was.
    writeConvertedFile(*images::openImageFile(source.native), ColorType::Gray, output);
}

// With a palette, a monochrome page is stored without loss, which suits line art.
void convertWithParams(const PageConversionParameters& parameters) {
    const Page& page = required(parameters.page);
    Document& doc = page.doc;
    const std::vector<Node>& pages = doc.pdf().getAllPages();
    // The renderer takes a page by number, not by object, so the page is looked up by its object
    // and generation numbers. The index counts from zero.
    const auto index = std::ranges::find(pages, page.dict.getObjGen(), &Node::getObjGen) - pages.begin();
    const PixelFormat format =
        parameters.colorSpace == PageColors::Monochrome ? PixelFormat::Gray : PixelFormat::Rgb;
    // The page is rendered from the source file, with the document's group states passed along.
    // The palette type takes effect only for gray pages: for Rgb, writeConvertedFile chooses
    // direct colour instead.
    writeConvertedFile(
        *images::renderPage({doc.sourceFile.native, static_cast<int>(index)}, doc.groupStates, format),
        ColorType::Palette, parameters.outputFile);
}

} // namespace

void addImageConversionOperations(Tables& tables) {
    tables.imageConversion.convertImageFile = entry<convertImageFile>;
    tables.imageConversion.convertWithParams = entry<convertWithParams>;
}

} // namespace sheetwright::folium
