// The pictures of one plot, each decoded once for all the entities and views that show it alike.
#pragma once

#include "runtime/cad/plot/page/Picture.h"
#include "runtime/cad/plot/page/Surface.h"
#include "runtime/cad/rx/AcDbObjectId.h"
#include "runtime/engines/images/PdfPage.h"
#include "runtime/engines/images/PixelAdjustments.h"

#include <functional>
#include <map>

namespace sheetwright {
class AcDbOle2Frame;
class AcDbPdfReference;
class AcDbRasterImage;
} // namespace sheetwright

namespace sheetwright::plot {

/// Each answer is null, after a warning, when there is no picture to be had.
class PictureCache {
public:
    explicit PictureCache(Transparency transparency) : transparency_(transparency) {}

    Picture::Ptr pictureOf(const AcDbRasterImage& image, const Pen& pen);
    Picture::Ptr pictureOf(const AcDbPdfReference& underlay, const Pen& pen);
    Picture::Ptr pictureOf(const AcDbOle2Frame& frame);

private:
    struct Key {
        AcDbObjectId sourceId;
        images::PixelFormat format = images::PixelFormat::Rgb;
        images::PixelAdjustments adjustments = {};
        images::LayerStates layers = {};

        auto operator<=>(const Key&) const = default;
    };

    /// `decode` throws `images::ImageError`.
    Picture::Ptr find(const Key& key, const std::function<images::Bitmap()>& decode,
                      const std::function<void(std::string_view reason)>& warnNotDrawn);

    Transparency transparency_;
    std::map<Key, Picture::Ptr> pictures_;
};

} // namespace sheetwright::plot
