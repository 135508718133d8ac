/*
 * Finds or makes the picture for an image, a PDF underlay or an embedded document. Each pictureOf
 * builds a key from whatever changes the pixels, then passes find a way to decode and a way to
 * warn. Only find touches the map, and it runs the decoder on the first request for a key.
 */
#include "runtime/cad/plot/draw/PictureCache.h"

#include "runtime/cad/entities/references/AcDbOle2Frame.h"
#include "runtime/cad/entities/references/AcDbRasterImage.h"
#include "runtime/cad/entities/references/AcDbUnderlayReference.h"
#include "runtime/engines/images/EmbeddedBitmap.h"
#include "runtime/system/Diagnostics.h"

namespace sheetwright::plot {
namespace {

using images::PixelFormat;

images::PixelAdjustments fadedFor(const Pen& pen, images::PixelAdjustments adjustments) {
    adjustments.fade = 100 - static_cast<int>(std::lround((100 - adjustments.fade) * pen.inkShare));
    return adjustments;
}

} // namespace

Picture::Ptr PictureCache::find(const Key& key, const std::function<images::Bitmap()>& decode,
                                const std::function<void(std::string_view)>& warnNotDrawn) {
    // The entry exists before decoding starts, so a failure leaves a null behind. Later requests
    // for that key return null without decoding or warning again.
    const auto [entry, isNew] = pictures_.try_emplace(key);
    try {
        if (isNew)
            entry->second = std::make_shared<Picture>(decode());
    } catch (const images::ImageError& error) {
        warnNotDrawn(error.what());
    }
    return entry->second;
}

Picture::Ptr PictureCache::pictureOf(const AcDbRasterImage& image, const Pen& pen) {
    const auto* definition = objectOf<AcDbRasterImageDef>(image.imageDefId());
    if (!definition)
        warn("image without a definition not drawn");
    if (!definition || !definition->isLoaded())
        return nullptr;

    Key key{definition->objectId(), definition->header().format, fadedFor(pen, image.adjustments())};
    const bool keepsAlphas =
        transparency_ == Transparency::Kept && image.isSetDisplayOpt(AcDbRasterImage::kTransparent);
    // Settled before the lookup, so that images differing only in unused alpha share one entry.
    if (key.format == PixelFormat::Rgba && !keepsAlphas)
        key.format = PixelFormat::Rgb;
    return find(
        key, [&] { return definition->makeScanLines(key.format, key.adjustments); },
        [&](std::string_view reason) { definition->warnNotDrawn(reason); });
}

Picture::Ptr PictureCache::pictureOf(const AcDbPdfReference& underlay, const Pen& pen) {
    const auto* definition = objectOf<AcDbPdfDefinition>(underlay.definitionId());
    if (!definition)
        warn("underlay without a definition not drawn");
    if (!definition || !definition->pageSize())
        return nullptr;

    // Layer states belong in the key because they change what the page renders. The lambda below
    // may capture the key by reference, since find runs it before returning.
    const Key key{definition->objectId(), underlay.isMonochrome() ? PixelFormat::Gray : PixelFormat::Rgb,
                  fadedFor(pen, underlay.adjustments()), underlay.layerStates()};
    const auto render = [&] {
        images::Bitmap bitmap =
            images::renderPage(definition->page(), key.layers, key.format)->readBitmap(key.format);
        images::PixelAdjuster(key.adjustments).adjust(bitmap.pixels(), key.format);
        return bitmap;
    };
    return find(key, render, [&](std::string_view reason) { definition->warnNotDrawn(reason); });
}

// The frame itself says that it is empty.
Picture::Ptr PictureCache::pictureOf(const AcDbOle2Frame& frame) {
    // The key is the frame's own id with default settings, as neither pen nor adjustments affect
    // these pixels.
    return find(
        {frame.objectId()}, [&] { return images::readEmbeddedBitmap(frame.document()); },
        [](std::string_view) {});
}

} // namespace sheetwright::plot
