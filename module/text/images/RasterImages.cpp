/*
 * Draws one raster image by building its XObject, or sharing one, and painting it within the clip.
 * The guarded entry point completes the context's look first, because the pixel format, the JPEG
 * shortcut and the XObject all follow from it. A callback then writes the XObject from the host's
 * scan lines or, if that throws, from a file that the library converts and the context caches.
 * Errors of the second route, like others raised inside the guarded block, become a warning and a
 * false result.
 */
#include "module/text/images/RasterImages.h"

#include "module/capture/PdfGiWorldGeometry.h"
#include "module/platform/OutsidePaths.h"
#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/holders/AcSmartPtr.h"
#include "module/text/images/ConvertedImages.h"
#include "module/text/images/ImageXObjects.h"
#include "runtime/cad/entities/references/AcDbRasterImage.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/process/Library.h"

#include <cmath>
#include <new>

namespace sheetwright {
namespace {

using images::PixelFormat;

/// An image that does not fit into memory must fail at once, whatever the host would try first.
[[noreturn]] void refuseAllocationRetry() {
    throw std::bad_alloc();
}

/// The colour that the entity's lines have, in which a plot style has had its say.
std::array<std::uint8_t, 3> inkOf(const folium::Color& colour) {
    // In gray the first component serves for all three bytes: a level of 0.5 gives 127.5, which
    // rounds to 128, 128, 128. Any other space is read as three components.
    const bool gray = colour.space == PageCraft.newColorSpaceByName("DeviceGray"_atom);
    const auto byte = [&](std::size_t index) {
        return static_cast<std::uint8_t>(
            std::lround(255 * folium::fixedToFloat(colour.components[gray ? 0 : index])));
    };
    return {byte(0), byte(1), byte(2)};
}

/// What makes no difference to this kind of image is left out, so that more placements share their XObject.
void takeLook(ImageExportContext& context, PdfGiWorldGeometry& geometry, const AcDbRasterImage& image,
              const AcDbRasterImageDef& definition) {
    const AcGiImageOrg organisation = context.placement.organisation;
    ImageLook& look = context.look;
    look.file = definition.activeFileName();
    look.transparentBackground =
        organisation != kAcGiRGB && image.isSetDisplayOpt(AcDbRasterImage::kTransparent);
    context.takeTransparency(geometry, image);
    // IsImageMask judges the look, so it is asked once background and transparency are in it. A
    // mask is painted in the fill colour and needs no ink of its own.
    if (organisation != kAcGiBitonal)
        look.adjustments = image.adjustments();
    else if (!IsImageMask(look))
        look.ink = inkOf(geometry.traits.graphicsState.stroke);
}

PixelFormat scanLineFormat(const ImageExportContext& context) {
    if (context.placement.organisation == kAcGiBitonal)
        return PixelFormat::Bitonal;
    // The alpha channel is requested only for a transparent background, the one case in which
    // PixelFileWriter reads opacity from it. An entity's transparency alone needs just its single
    // value.
    return context.look.transparentBackground ? PixelFormat::Rgba : PixelFormat::Rgb;
}

/// Decoding and encoding such an image again would only make it larger and lose some of it.
bool keepsItsPixels(const ImageExportContext& context) {
    const ImageLook& look = context.look;
    return context.placement.organisation != kAcGiBitonal && !look.transparentBackground &&
           !look.useEntityTransparency() && look.adjustments == images::PixelAdjustments{};
}

LibraryTempFile convertRasterImageFile(std::u16string_view imageFile) {
    if (!TVNR_ImageConversion)
        RaiseFoliumError("the PDF library cannot convert images");
    // Where it is installed, the adapter teaches the library more file formats.
    const Library adapter = Library::load(InConverterFolder(u"\\x64\\Tessadapt.dll"));
    // If the conversion throws, this object deletes the unfinished file and nothing enters the
    // cache.
    LibraryTempFile converted;
    TVNR_ImageConversion.convertImageFile(WidePathToFoliumPath(imageFile), converted.path());
    return converted;
}

folium::Object writeByEitherRoute(ImageExportContext& context, folium::ObjectDoc* document,
                                  const AcDbRasterImageDef& definition) {
    // The first route's error is dropped, including the bad_alloc from refuseAllocationRetry. One
    // from the second route passes on, so the warning speaks of the file's conversion and not of
    // the scan lines.
    try {
        return ExportRasterImageFromScanLines(context, document, definition);
    } catch (const std::exception&) {
        return ExportRasterImageFromImageFile(context, document, definition);
    }
}

/// An inverted clip cuts nothing away here: the override paints its inside white afterwards.
void placeWithinClip(PdfGiWorldGeometry& geometry, const ImageExportContext& context,
                     const AcDbRasterImage& image, folium::Object xObject) {
    const std::vector<AcGePoint3d> outline = image.getVertices();
    PlaceImage(geometry, context, xObject, image.isClipInverted() ? image.cornerVertices() : outline);
    // The clip's own outline is recorded even when an inverted clip had the whole image painted.
    if (geometry.state.imageBoundarySet)
        geometry.state.imageBoundary = outline;
}

} // namespace

bool ExportRasterImageGuarded(PdfGiWorldGeometry& geometry, ImageExportContext& context) {
    const AcSmartPtr<AcDbRasterImage> image(context.placement.entityId);
    const AcSmartPtr<AcDbRasterImageDef> definition(image ? image->imageDefId() : AcDbObjectId());
    if (!definition)
        return false;

    // The handler belongs to the whole process, so the guard puts the earlier one back on every
    // way out. It is set outside the try block and therefore still holds while a failure is being
    // reported.
    const std::new_handler previousHandler = std::set_new_handler(refuseAllocationRetry);
    const ScopeExit restoreHandler([&] { std::set_new_handler(previousHandler); });
    try {
        const FoliumFrame frame;
        takeLook(context, geometry, *image, *definition);
        const folium::Object xObject = context.sharedXObject(
            [&] { return writeByEitherRoute(context, geometry.context.objectDocument, *definition); });
        if (xObject)
            placeWithinClip(geometry, context, *image, xObject);
        return static_cast<bool>(xObject);
    } catch (const std::exception& error) {
        definition->warnNotDrawn(error.what());
        return false;
    }
}

folium::Object ExportRasterImageFromScanLines(ImageExportContext& context, folium::ObjectDoc* document,
                                              const AcDbRasterImageDef& definition) {
    if (keepsItsPixels(context) && definition.isPlainJpeg())
        return WritePlainJpegXObject(document, definition.header(), definition.activeFileName());
    // The pixels leave memory before the encoded image begins to fill it.
    const images::ImageHeader header = [&] {
        // The bitmap is destroyed when the lambda returns, and the header leaves it as a copy.
        // From then on the pixels exist only in the context's temporary files.
        const images::Bitmap scanLines =
            definition.makeScanLines(scanLineFormat(context), context.look.adjustments);
        WriteScanLinePixelFiles(context, scanLines);
        return scanLines.header();
    }();
    return WriteRasterImageXObject(context, document, header);
}

folium::Object ExportRasterImageFromImageFile(ImageExportContext& context, folium::ObjectDoc* document,
                                              const AcDbRasterImageDef& definition) {
    // The conversion depends on the file alone, so the key is the definition and not the look: a
    // second placement with other adjustments finds the converted file and skips the work. The
    // cache owns that file, which stays on disk as long as its entry does.
    auto& cache = context.convertedImageCache;
    auto converted = cache.find(definition.objectId());
    if (converted == cache.end())
        converted =
            cache.emplace(definition.objectId(), convertRasterImageFile(definition.activeFileName())).first;
    return WriteConvertedImageXObject(context, document, converted->second.path());
}

} // namespace sheetwright
