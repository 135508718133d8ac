// The record through which a raster image or an underlay's page travels from the capture to the image
// writers, and what a conversion remembers of the images that it has met.
#pragma once

#include "module/text/images/LibraryFiles.h"
#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "runtime/cad/graphics/AcGiRasterImage.h"
#include "runtime/engines/images/PdfPage.h"
#include "runtime/engines/images/PixelAdjustments.h"
#include "runtime/folium/api/Handles.h"

#include <array>
#include <functional>
#include <map>
#include <optional>

namespace sheetwright {

class AcDbEntity;
class PdfGiWorldGeometry;

/// Everything that decides what an image's XObject holds. Placements that agree in it share one.
struct ImageLook {
    std::u16string file;
    images::PixelAdjustments adjustments;
    bool transparentBackground = false;
    std::uint8_t entityAlpha = 255;
    bool blendsOntoWhite = false;      ///< The standard in force forbids soft masks.
    std::array<std::uint8_t, 3> ink{}; ///< Of a bitonal image that paints its background too.

    // Of an underlay.
    int pageIndex = 0;
    bool monochrome = false;
    images::LayerStates layerStates;

    bool useEntityTransparency() const { return entityAlpha < 255; }
    auto operator<=>(const ImageLook&) const = default;
};

class ImageExportContext {
public:
    // The image under way.
    AcGiRasterImage placement;
    AcGeMatrix3d transform; ///< from the placement's coordinates to the page
    ImageLook look;
    std::optional<LibraryTempFile> pixelData;
    std::optional<LibraryTempFile> alphaData; ///< A byte for each pixel, when there is to be a soft mask.

    /// By image definition.
    std::map<AcDbObjectId, LibraryTempFile> convertedImageCache;

    /// Begins the next image.
    void setPlacement(const AcGiRasterImage& image, const AcGeMatrix3d& modelToPage);
    void takeTransparency(PdfGiWorldGeometry& geometry, const AcDbEntity& entity);
    void closeTempFiles();

    /// The XObject of the present look, for which `write` is called once. When that call has thrown, the
    /// result is the null object from then on.
    folium::Object sharedXObject(const std::function<folium::Object()>& write);

private:
    std::map<ImageLook, folium::Object> xObjects_;
};

/// There is one context while the pages of a conversion are drawn.
void CreateImageExportContext();
void DestroyImageExportContext();
ImageExportContext* GetImageExportContext();

} // namespace sheetwright
