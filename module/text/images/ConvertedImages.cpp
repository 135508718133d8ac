/*
 * Reads a converted image file and writes it as an image XObject. The header is checked first,
 * against the known kinds and the file's real size, because the later steps compute their
 * positions from it. Then come the palette, if there is one, and the rows, which pass through the
 * look's adjustments into the context's temporary files, and from these the XObject is made.
 */
#include "module/text/images/ConvertedImages.h"

#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/text/images/ImageXObjects.h"
#include "runtime/folium/api/ConvertedImageFile.h"

#include <algorithm>
#include <numeric>

namespace sheetwright {
namespace {

using folium::ColorType;
using folium::ConvertedImageHeader;
using folium::ConvertedImagePalette;
using images::PixelFormat;

// The positions count bytes from the start of the file. They are equal when there is no palette.
struct ConvertedImage {
    FileHolder file;
    PixelLayout layout;
    bool bottomUp = false;
    std::uint64_t paletteAt = 0;
    std::uint64_t rowsAt = 0;
};

// The bytes are read straight over the record, so its type has to be trivially copyable and laid
// out just as in the file.
template <class Record>
Record readRecord(folium::File* file, std::uint64_t position) {
    Record record;
    ScrivSupport.readFileAt(file, position, std::as_writable_bytes(std::span(&record, 1)));
    return record;
}

// The depth is that of a whole pixel, over all planes: three planes of 8 bits make 24.
bool isKnownDepth(ColorType type, std::int64_t depth) {
    if (type == ColorType::Palette)
        return depth == 4 || depth == 8;
    return type == ColorType::Bilevel || type == ColorType::Gray ? depth == 8 : depth == 24 || depth == 32;
}

ConvertedImage openConvertedImage(const folium::FilePath& path) {
    ConvertedImage image{FileHolder(ScrivSupport.openFileEx(path, folium::FileMode::Read))};
    const auto header = readRecord<ConvertedImageHeader>(image.file.get(), 0);
    const std::int64_t depth = std::int64_t{header.planes} * header.bitsPerPlane;
    // Height may be negative but not zero. Negative section sizes are refused because they are
    // summed into an unsigned position below.
    if (header.width <= 0 || header.height == 0 || !isKnownDepth(header.colorType, depth) ||
        std::ranges::min(header.sectionSizes) < 0)
        RaiseFoliumError("the converted image is of an unknown kind");

    // The height is widened before its sign is dropped, as the lowest 32-bit number has no
    // positive counterpart. A height of -100 means 100 rows with the last one stored first.
    image.layout = {.width = static_cast<std::uint32_t>(header.width),
                    .height = static_cast<std::uint32_t>(std::abs(std::int64_t{header.height})),
                    .colourDepth = static_cast<int>(depth),
                    .indexed = header.colorType == ColorType::Palette};
    image.bottomUp = header.height < 0;
    image.paletteAt = std::accumulate(header.sectionSizes.begin(), header.sectionSizes.end(), sizeof header);
    image.rowsAt = image.paletteAt + (image.layout.indexed ? sizeof(ConvertedImagePalette) : 0);

    const std::uint64_t size = ScrivSupport.fileSize(image.file.get());
    // The first test keeps the subtraction from wrapping, and dividing avoids a product that could
    // overflow. With 1000 bytes left and rows of 300, three whole rows fit, so a height of 4 is
    // refused.
    if (image.rowsAt > size || (size - image.rowsAt) / image.layout.rowSize() < image.layout.height)
        RaiseFoliumError("the converted image is shorter than its header says");
    return image;
}

// The file keeps the palette plane by plane, while the colour space wants each colour's components
// together. A depth of 4 gives 16 colours and a depth of 8 gives 256. Adjustments and blending are
// applied here because the rows hold only indexes.
std::string readPalette(const ConvertedImage& image, const ImageLook& look) {
    const auto planes = readRecord<ConvertedImagePalette>(image.file.get(), image.paletteAt);
    std::vector<std::uint8_t> triples;
    for (std::size_t index = 0; index < 1U << image.layout.colourDepth; ++index)
        for (const auto& plane : planes)
            triples.push_back(plane[index]);
    images::PixelAdjuster(look.adjustments).adjust(triples, PixelFormat::Rgb);
    if (look.blendsOntoWhite)
        for (std::uint8_t& value : triples)
            value = images::blendedOntoWhite(value, look.entityAlpha);
    return {triples.begin(), triples.end()};
}

void writeConvertedPixelFiles(ImageExportContext& context, const ConvertedImage& image) {
    const PixelLayout& layout = image.layout;
    const images::PixelAdjuster adjuster(context.look.adjustments);
    PixelFileWriter writer(context, layout);
    std::vector<std::uint8_t> row(layout.rowSize());
    for (std::uint64_t y = 0; y < layout.height; ++y) {
        // Rows are written from the top down. In a bottom-up image of 100 rows, y = 0 therefore
        // reads stored row 99.
        const std::uint64_t stored = image.bottomUp ? layout.height - 1 - y : y;
        ScrivSupport.readFileAt(image.file.get(), image.rowsAt + stored * row.size(),
                                std::as_writable_bytes(std::span(row)));
        // Adjusting an index would select another colour. For the other kinds the depth in bits
        // serves as the PixelFormat value.
        if (!layout.indexed)
            adjuster.adjust(row, static_cast<PixelFormat>(layout.colourDepth));
        writer.writeRow(row);
    }
}

} // namespace

folium::Object WriteConvertedImageXObject(ImageExportContext& context, folium::ObjectDoc* document,
                                          const folium::FilePath& path) {
    const ConvertedImage image = openConvertedImage(path);
    const std::string palette = image.layout.indexed ? readPalette(image, context.look) : std::string();
    // This has to come before the XObject is written, which takes its stream from the context's
    // pixel file.
    writeConvertedPixelFiles(context, image);
    return WriteImageXObjectFromTempFiles(context, document, image.layout, palette);
}

} // namespace sheetwright
