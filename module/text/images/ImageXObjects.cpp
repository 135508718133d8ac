/*
 * Builds image XObjects from files of pixels and puts them on the page. The functions for raster
 * and converted images choose filter and colour space from the layout and meet in writeImage,
 * which makes the stream and attaches the soft mask if the context has alpha data. A plain JPEG
 * takes a path of its own, without the temporary files. PlaceImage then draws a finished XObject
 * under the placement's matrix and clip.
 */
#include "module/text/images/ImageXObjects.h"

#include "module/capture/PdfGiWorldGeometry.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/WorkBudget.h"

namespace sheetwright {
namespace {

using folium::Object;
using folium::ObjectDoc;

constexpr double kDctQualityFactor = 0.15;

enum class FilterKind { Flate, Dct, Jbig2 };

/// Puts the filter into the image's dictionary, and gives the parameters for its encoder.
Object applyImageFilter(ObjectDoc* document, Object dict, const PixelLayout& layout, FilterKind kind) {
    // The pixel files are bare samples without a header, so the DCT and JBIG2 encoders have to be
    // told the size. Flate needs no parameters and gets the null object.
    switch (kind) {
    case FilterKind::Dct:
        DictPut(dict, "Filter", "DCTDecode"_atom);
        // A depth of 8 means one gray component and any other three, in step with the colour space
        // that WriteImageXObjectFromTempFiles chooses.
        return MakeDict(document, {{"Columns", layout.width},
                                   {"Rows", layout.height},
                                   {"QFactor", kDctQualityFactor},
                                   {"Colors", layout.colourDepth == 8 ? 1 : 3}});
    case FilterKind::Jbig2:
        DictPut(dict, "Filter", "JBIG2Decode"_atom);
        return MakeDict(document, {{"Width", layout.width}, {"Height", layout.height}});
    case FilterKind::Flate:
        break;
    }
    DictPut(dict, "Filter", "FlateDecode"_atom);
    return {};
}

Object writeImageStream(ObjectDoc* document, const LibraryTempFile& data, const PixelLayout& layout,
                        FilterKind kind, std::initializer_list<PdfEntry> colourEntries) {
    // The depth counts a whole pixel, but the dictionary wants the bits of one component: 1 and 4
    // stay as they are, while 24 and 32 become 8.
    const Object dict = MakeDict(document, {{"Type", "XObject"_atom},
                                            {"Subtype", "Image"_atom},
                                            {"Width", layout.width},
                                            {"Height", layout.height},
                                            {"BitsPerComponent", std::min(layout.colourDepth, 8)}});
    DictPut(dict, colourEntries);
    const Object parameters = applyImageFilter(document, dict, layout, kind);
    return ObjLayer.newStreamFromFile(document, data.path(), dict, parameters);
}

// The mask takes the image's size but not its depth, since the alpha file holds one byte for each
// pixel.
Object writeAlphaMaskImage(ObjectDoc* document, const LibraryTempFile& alphas, const PixelLayout& image) {
    return writeImageStream(document, alphas, {image.width, image.height, 8}, FilterKind::Flate,
                            {{"ColorSpace", "DeviceGray"_atom}, {"Decode", MakeArray(document, {0, 1})}});
}

Object writeImage(const ImageExportContext& context, ObjectDoc* document, const PixelLayout& layout,
                  FilterKind kind, std::initializer_list<PdfEntry> colourEntries) {
    // The pixel file has to be present by now, while the alpha file is optional.
    const Object image = writeImageStream(document, *context.pixelData, layout, kind, colourEntries);
    if (context.alphaData)
        DictPut(image, "SMask", writeAlphaMaskImage(document, *context.alphaData, layout));
    return image;
}

// The number in the array is the highest index, not the count: 6 bytes of palette give 1, and 768
// give 255. The palette must hold at least one colour, or the unsigned subtraction wraps.
Object indexedSpace(ObjectDoc* document, std::string_view palette) {
    return MakeArray(document, {"Indexed"_atom, "DeviceRGB"_atom, palette.size() / 3 - 1, palette});
}

/// Through its corners, so that an image in perspective keeps three of them.
folium::Matrix placementMatrix(const ImageExportContext& context) {
    // The matrix maps the unit square onto the image. Corners at (10, 20), (110, 20) and (10, 70)
    // for the origin and the ends of u and v give 100, 0, 0, 50, 10, 20.
    const AcGiRasterImage& image = context.placement;
    const AcGePoint3d origin = context.transform * image.origin;
    const AcGeVector3d u = context.transform * (image.origin + image.uAxis) - origin;
    const AcGeVector3d v = context.transform * (image.origin + image.vAxis) - origin;
    return {u.x, u.y, v.x, v.y, origin.x, origin.y};
}

} // namespace

// A mask paints only the ink and lets the page show through elsewhere. With a transparent
// background, an entity alpha of 128 rules it out unless the look blends onto white, while 255
// always allows it.
bool IsImageMask(const ImageLook& look) {
    return look.transparentBackground && (look.blendsOntoWhite || !look.useEntityTransparency());
}

Object WriteRasterImageXObject(const ImageExportContext& context, ObjectDoc* document,
                               const images::ImageHeader& header) {
    const PixelLayout layout{header.width, header.height, static_cast<int>(header.format)};
    if (header.format != images::PixelFormat::Bitonal)
        return WriteImageXObjectFromTempFiles(context, document, layout);

    // The array turns the bits round, so a set bit becomes 0. In a mask 0 is the value that
    // paints, and in the palette below it is the first colour, the ink.
    const PdfEntry setBitIsInk{"Decode", MakeArray(document, {1, 0})};
    if (IsImageMask(context.look))
        return writeImage(context, document, layout, FilterKind::Jbig2, {{"ImageMask", true}, setBitIsInk});
    // Index 0 is the ink and index 1 is white, so the clear bits paint the background.
    const std::string inkAndWhite =
        std::string(context.look.ink.begin(), context.look.ink.end()) + "\xFF\xFF\xFF";
    return writeImage(context, document, layout, FilterKind::Jbig2,
                      {{"ColorSpace", indexedSpace(document, inkAndWhite)}, setBitIsInk});
}

Object WriteImageXObjectFromTempFiles(const ImageExportContext& context, ObjectDoc* document,
                                      const PixelLayout& layout, std::string_view palette) {
    // Indexes need a lossless filter, because DCT would shift them slightly and so pick other
    // colours. The palette is not used for the other layouts.
    if (layout.indexed)
        return writeImage(context, document, layout, FilterKind::Flate,
                          {{"ColorSpace", indexedSpace(document, palette)}});
    return writeImage(context, document, layout, FilterKind::Dct,
                      {{"ColorSpace", layout.colourDepth == 8 ? "DeviceGray"_atom : "DeviceRGB"_atom}});
}

Object WritePlainJpegXObject(ObjectDoc* document, const images::ImageHeader& header,
                             std::u16string_view file) {
    const bool gray = header.format == images::PixelFormat::Gray;
    const Object dict = MakeDict(document, {{"Type", "XObject"_atom},
                                            {"Subtype", "Image"_atom},
                                            {"Width", header.width},
                                            {"Height", header.height},
                                            {"BitsPerComponent", 8},
                                            {"ColorSpace", gray ? "DeviceGray"_atom : "DeviceRGB"_atom},
                                            {"Filter", "DCTDecode"_atom}});
    // The stream is made from the JPEG file itself, so the parameters carry no quality or size as
    // they do for raw pixels.
    return ObjLayer.newStreamFromFile(document, WidePathToFoliumPath(file), dict,
                                      MakeDict(document, {{"AsItIs", true}}));
}

void PlaceImage(PdfGiWorldGeometry& geometry, const ImageExportContext& context, Object xObject,
                std::span<const AcGePoint3d> clip) {
    WorkBudget::spend(WorkBudget::kPdfObject);
    // The fill colour goes along because an image mask has no colours of its own and is painted
    // with it.
    const folium::Ref<folium::Element> element =
        PageCraft.newImage(xObject, placementMatrix(context), geometry.traits.graphicsState.fill);
    // The element has to be appended while the clip is in force. The guard is set up after the
    // push and takes the clip away again even if appending throws.
    geometry.pushClipPolygon(clip);
    const ScopeExit popClip([&] { geometry.popClipBoundary(); });
    geometry.content.appendElement(element);
}

} // namespace sheetwright
