/*
 * Places an image by its pixel vectors and hands the viewport a raster primitive and a frame. The
 * definition looks for its file on first demand and keeps the outcome, which decides whether there
 * are pixels to show. Clip boundaries are closed once, in the constructor, so that frame and
 * extents can use them as finished polygons. A wipeout shares this geometry but draws nothing
 * except its boundary.
 */
#include "runtime/cad/entities/references/AcDbRasterImage.h"

#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/cad/entities/PlanarEntity.h"
#include "runtime/cad/entities/references/FrameVariables.h"
#include "runtime/cad/entities/references/Outline.h"
#include "runtime/cad/graphics/AcGiRasterImage.h"
#include "runtime/cad/graphics/AcGiViewportDraw.h"
#include "runtime/engines/images/ImageReader.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Text.h"

namespace sheetwright {
namespace {

AcDbRasterImage::Definition alwaysClipped(AcDbRasterImage::Definition definition) {
    // Both marks are set because `getVertices` takes the clip boundary only when the two agree.
    definition.isClipped = true;
    definition.displayOptions |= AcDbRasterImage::kClip;
    return definition;
}

AcGiImageOrg organisationOf(images::PixelFormat format) {
    if (format == images::PixelFormat::Bitonal)
        return kAcGiBitonal;
    // A format that is neither bitonal nor RGBA is announced as RGB.
    return format == images::PixelFormat::Rgba ? kAcGiRGBA : kAcGiRGB;
}

} // namespace

RX_DEFINE_CLASS(AcDbRasterImageDef, AcDbObject, u"IMAGEDEF");
RX_DEFINE_CLASS(AcDbRasterImage, AcDbEntity, u"IMAGE");
RX_DEFINE_CLASS(AcDbWipeout, AcDbRasterImage, u"WIPEOUT");

const std::optional<AcDbRasterImageDef::File>& AcDbRasterImageDef::file() const {
    // The flag is cleared before the search, so a failure is remembered as well: later calls
    // return the empty `file_` without searching again. A definition that is stored unloaded
    // starts with the flag clear and gets here without a warning.
    if (!std::exchange(awaitsLoading_, false))
        return file_;
    const std::optional<std::u16string> path = acdbHostApplicationServices()->findFile(
        fileName_, AcDbHostApplicationServices::kEmbeddedImageFile, database());
    try {
        if (path)
            file_ = {*path, images::openImageFile(*path)->header()};
        else
            warnNotDrawn(acdbHostApplicationServices()->whyNotFound(fileName_, database()));
    } catch (const images::ImageError& error) {
        warnNotDrawn(error.what());
    }
    return file_;
}

images::Bitmap AcDbRasterImageDef::makeScanLines(images::PixelFormat format,
                                                 const images::PixelAdjustments& adjustments) const {
    // `activeFileName` dereferences the optional file, so callers check `isLoaded` first.
    images::Bitmap bitmap = images::openImageFile(activeFileName())->readBitmap(format);
    images::PixelAdjuster(adjustments).adjust(bitmap.pixels(), format);
    return bitmap;
}

bool AcDbRasterImageDef::isPlainJpeg() const {
    return images::isPlainJpeg(activeFileName());
}

void AcDbRasterImageDef::warnNotDrawn(std::string_view reason) const {
    warnOnce("image \"" + toUtf8(fileName_) + "\" not drawn: " + std::string(reason));
}

AcDbRasterImage::AcDbRasterImage(Definition definition) : definition_(std::move(definition)) {
    std::vector<AcGePoint2d>& boundary = definition_.clipBoundary;
    // This must come before the boundary is replaced: `cornerPixels` returns five points, which
    // would pass the size test and make an unclipped image look clipped.
    definition_.isClipped = definition_.isClipped && boundary.size() > 1;
    boundary = boundary.size() > 1 ? closedOutline(std::move(boundary)) : cornerPixels();
}

AcGeMatrix3d AcDbRasterImage::getPixelToModelTransform() const {
    const AcGeVector3d& right = definition_.uPixel;
    const AcGeVector3d& up = definition_.vPixel;
    // The origin is the lower left corner of the image, while pixel (0, 0) is the middle of the
    // top left pixel. For an image 4 by 3 with unit pixels at the origin, that middle is (0.5,
    // 2.5). The y axis is then `-up`, so pixel (-0.5, 2.5) lands on the origin again.
    const AcGePoint3d firstPixel = definition_.origin + right * 0.5 + up * (definition_.size.y - 0.5);
    return AcGeMatrix3d::coordSystem(firstPixel, right, -up, right.crossProduct(up).normal());
}

std::vector<AcGePoint2d> AcDbRasterImage::cornerPixels() const {
    // Lower left and upper right, half a pixel beyond the outermost pixel middles: for 4 by 3 they
    // are (-0.5, 2.5) and (3.5, -0.5).
    return closedOutline({{-0.5, definition_.size.y - 0.5}, {definition_.size.x - 0.5, -0.5}});
}

std::vector<AcGePoint3d> AcDbRasterImage::inModel(std::span<const AcGePoint2d> pixels) const {
    const AcGeMatrix3d toModel = getPixelToModelTransform();
    std::vector<AcGePoint3d> points;
    for (const AcGePoint2d& pixel : pixels)
        points.push_back(toModel * AcGePoint3d(pixel));
    return points;
}

std::vector<AcGePoint3d> AcDbRasterImage::getVertices() const {
    return inModel(isClipped() && isSetDisplayOpt(kClip) ? clipBoundary() : cornerPixels());
}

void AcDbRasterImage::viewportDraw(AcGiViewportDraw& draw) const {
    const auto* source = objectOf<AcDbRasterImageDef>(imageDefId_);
    // The order matters: an image that is switched off never causes its file to be looked for. The
    // axes span the size that the drawing gives, while the pixel counts come from the file, and
    // the two may differ.
    if (isSetDisplayOpt(kShow) && source && source->isLoaded())
        draw.geometry().rasterImageDc({.origin = definition_.origin,
                                       .uAxis = definition_.uPixel * definition_.size.x,
                                       .vAxis = definition_.vPixel * definition_.size.y,
                                       .entityId = objectId(),
                                       .organisation = organisationOf(source->header().format),
                                       .pixelWidth = source->header().width,
                                       .pixelHeight = source->header().height});
    // The frame does not depend on the test above, so an image that is hidden or has no readable
    // file still shows where it is.
    if (AcDbRasterVariables::of(acdbWorkingDatabase()).imageFrame() != AcDbRasterVariables::kImageFrameOff)
        draw.geometry().polyline(getVertices());
}

std::optional<AcDbExtents> AcDbRasterImage::geomExtents() const {
    // An inverted clip shows what lies outside the boundary, so the whole image counts.
    return ifValid(boxAround(isClipInverted() ? cornerVertices() : getVertices()));
}

AcDbWipeout::AcDbWipeout(Definition definition) : AcDbRasterImage(alwaysClipped(std::move(definition))) {}

void AcDbWipeout::viewportDraw(AcGiViewportDraw& draw) const {
    draw.geometry().polyline(getVertices());
}

} // namespace sheetwright
