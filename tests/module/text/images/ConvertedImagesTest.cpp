/*
 * Checks how image files become image objects in the PDF, covering adjustments, palettes, masks
 * and damaged headers. Converted files are put together in memory as a header followed by raw
 * bytes, written to a scratch folder and exported. The exported object is then placed on a page,
 * and the colours of its two halves are compared.
 */
#include "module/text/images/ConvertedImages.h"

#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/PdfObjects.h"
#include "module/text/images/ImageXObjects.h"
#include "module/text/images/RasterImages.h"
#include "runtime/cad/entities/references/AcDbRasterImage.h"
#include "runtime/folium/api/ConvertedImageFile.h"
#include "tests/module/capture/CaptureFixture.h"
#include "tests/support/Images.h"

namespace sheetwright::test {
namespace {

using namespace std::string_literals;
using folium::ColorType;
using folium::ConvertedImageHeader;

class ConvertedImages : public CaptureFixture {
protected:
    folium::Object write(ImageExportContext& context, const ConvertedImageHeader& header,
                         const std::string& rest) {
        // The header's bytes are written just as they lie in memory, and the sections, palette and
        // pixels follow directly.
        const std::string file = std::string(reinterpret_cast<const char*>(&header), sizeof header) + rest;
        const FoliumFrame frame;
        return WriteConvertedImageXObject(context, geometry().context.objectDocument,
                                          {files.write("converted", file)});
    }

    /// The colours of the top and the bottom half.
    std::pair<Colour, Colour> shown(ImageExportContext& context, folium::Object xObject) {
        // The image fills a square of 100 units, so the points at y = 90 and y = 10 lie in its top
        // and bottom halves.
        context.placement = {.uAxis = {100, 0, 0}, .vAxis = {0, 100, 0}};
        const AcGePoint3d clip[] = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
        PlaceImage(geometry(), context, xObject, clip);
        const Pdf pdf = drawn();
        return {pdf.page(0).colourAt({50, 90}), pdf.page(0).colourAt({50, 10})};
    }

    ScratchFolder files;
};

TEST_F(ConvertedImages, ImageFileIsAdjustedAndHasNoMaskWithoutAnAlphaChannel) {
    // One pixel wide and 16 high, with eight black rows above eight white ones. A fade of 50 takes
    // black halfway to white, to 128, and leaves white unchanged.
    const std::string file =
        files.write("gray.tif", tiffFile({1, 16, 8}, std::string(8, 0) + std::string(8, '\xFF')));
    ImageExportContext context;
    context.look = {.adjustments = {.fade = 50}, .transparentBackground = true};
    const folium::Object xObject = ExportRasterImageFromImageFile(context, geometry().context.objectDocument,
                                                                  AcDbRasterImageDef(widePath(file), true));
    EXPECT_FALSE(DictGet(xObject, "SMask"));
    EXPECT_THAT(shown(context, xObject), testing::Pair(LooksLike(Colour{128, 128, 128}), LooksLike(kWhite)));
}

TEST_F(ConvertedImages, SmallPaletteStoredBottomUpGetsAMaskOfEightBits) {
    // The palette holds 256 reds, then 256 greens, then 256 blues. Entry 1 is therefore pure red
    // and entry 2 pure blue.
    std::string palette(768, 0);
    palette[1] = palette[512 + 2] = '\xFF';
    ImageExportContext context;
    context.look.entityAlpha = 128;
    // The negative height means that the bottom row comes first. The two sections of 2 and 3 bytes
    // are the "skip!" to be passed over. Each row has three pixels of four bits, padded to two
    // bytes: 1, 1, 1 and then 2, 2, 2.
    const folium::Object xObject = write(context,
                                         {.width = 3,
                                          .height = -2,
                                          .bitsPerPlane = 4,
                                          .colorType = ColorType::Palette,
                                          .sectionSizes = {2, 3}},
                                         "skip!" + palette + "\x11\x10\x22\x20");
    // One byte for each of the 3 by 2 pixels, holding the entity's alpha of 128.
    EXPECT_EQ(ObjLayer.streamData(DictGet(xObject, "SMask")), std::string(6, '\x80'));
    // Blue on top and red below, each mixed with the white page: 255 * 127 / 255 leaves 127 in the
    // empty channels.
    EXPECT_THAT(shown(context, xObject),
                testing::Pair(LooksLike(Colour{127, 127, 255}), LooksLike(Colour{255, 127, 127})));
}

TEST_F(ConvertedImages, HeaderIsCheckedAgainstTheFile) {
    // Only 12 bytes follow the header, just enough for 2 by 2 pixels of 24 bits. The first entry
    // needs 18. The second needs 2^34 bytes, which is 0 in 32 bits, and the height of the third
    // has no positive counterpart in 32 bits. The others fail for a negative width, zero bits and
    // a negative section size.
    const ConvertedImageHeader headers[] = {
        {.width = 2, .height = 3, .bitsPerPlane = 24},
        {.width = 1 << 30, .height = 4, .bitsPerPlane = 32},
        {.width = 1, .height = INT32_MIN, .bitsPerPlane = 24},
        {.width = -2, .height = 2, .bitsPerPlane = 24},
        {.width = 2, .height = 2, .bitsPerPlane = 0},
        {.width = 2, .height = 2, .bitsPerPlane = 24, .sectionSizes = {-64}},
    };
    ImageExportContext context;
    for (const ConvertedImageHeader& header : headers)
        EXPECT_THROW(write(context, header, std::string(12, 0)), FoliumError);
}

} // namespace
} // namespace sheetwright::test
