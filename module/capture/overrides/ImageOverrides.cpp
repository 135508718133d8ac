/*
 * Draws raster images and PDF underlays, then their boundary: a white polygon for an inverted
 * clip, otherwise a line if frames are on. An image's outline is taken from the geometry's shared
 * state after viewportDraw has run, while an underlay's is returned by ExportPdfUnderlayPage. The
 * boundary has to come last, so that it lies over the picture.
 */
#include "module/capture/overrides/ImageOverrides.h"

#include "module/capture/draw/PdfGiViewportDraw.h"
#include "module/platform/holders/AcSmartPtr.h"
#include "module/text/images/PdfUnderlays.h"
#include "runtime/cad/entities/references/AcDbRasterImage.h"
#include "runtime/cad/entities/references/AcDbUnderlayReference.h"
#include "runtime/cad/entities/references/FrameVariables.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/ScopeExit.h"

namespace sheetwright {
namespace {

void drawBoundary(PdfGiWorldGeometry& geometry, std::span<const AcGePoint3d> boundary, bool inverted,
                  bool framed) {
    if (inverted)
        geometry.fillPolygonWhite(boundary, framed);
    else if (framed && !boundary.empty())
        geometry.polyline(boundary);
}

} // namespace

bool DrawRasterImage(PdfGiWorldGeometry& geometry, const AcDbRasterImage& image) {
    const bool shown = image.isSetDisplayOpt(AcDbRasterImage::kShow);
    const AcSmartPtr<AcDbRasterImageDef> definition(image.imageDefId());
    if (shown && !definition) {
        warn("image without a definition not drawn");
        return true;
    }

    // Testing shown first matters: a hidden image may get here without a definition, while a shown
    // one without it has returned above.
    const bool clipped =
        shown && definition->isLoaded() && image.isClipped() && image.isSetDisplayOpt(AcDbRasterImage::kClip);
    {
        const ScopedValue clipping(geometry.state.imageBoundarySet, clipped);
        image.viewportDraw(*CurrentPdfGiViewportDraw);
    }
    const AcDbRasterVariables& variables = AcDbRasterVariables::of(*geometry.context.database());
    // The exchange empties the state as it takes the outline, so that the next image does not
    // inherit it.
    drawBoundary(geometry, std::exchange(geometry.state.imageBoundary, {}), image.isClipInverted(),
                 variables.imageFrame() != AcDbRasterVariables::kImageFrameOff);
    return true;
}

bool DrawPdfReference(PdfGiWorldGeometry& geometry, const AcDbPdfReference& reference) {
    const auto frame = ExportPdfUnderlayPage(geometry, *GetImageExportContext(), reference);
    // Without an outline from the export, false has the entity's viewportDraw run as well.
    if (!frame)
        return false;
    const bool inverted = reference.isOn() && reference.isClipInverted() && !reference.clipOutline().empty();
    drawBoundary(geometry, *frame, inverted, reference.isFramePlotted());
    return true;
}

} // namespace sheetwright
