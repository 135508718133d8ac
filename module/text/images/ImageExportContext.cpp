/*
 * Holds the image under way and the XObjects already written, so that placements with an equal
 * look share one. setPlacement has to come before takeTransparency, since it resets the look that
 * the latter fills in.
 */
#include "module/text/images/ImageExportContext.h"

#include "module/capture/PdfGiWorldGeometry.h"
#include "runtime/system/ScopeExit.h"

namespace sheetwright {
namespace {

std::unique_ptr<ImageExportContext> CurrentImageExportContext;

} // namespace

void ImageExportContext::setPlacement(const AcGiRasterImage& image, const AcGeMatrix3d& modelToPage) {
    placement = image;
    transform = modelToPage;
    look = {};
}

void ImageExportContext::takeTransparency(PdfGiWorldGeometry& geometry, const AcDbEntity& entity) {
    // Otherwise the alpha stays at the 255 that setPlacement left, which counts as opaque.
    if (geometry.traits.useEntityTransparency())
        look.entityAlpha = geometry.traits.resolveEntityTransparency(entity);
    look.blendsOntoWhite = geometry.context.pdfStandard == PdfStandard::PdfA1;
}

void ImageExportContext::closeTempFiles() {
    pixelData.reset();
    alphaData.reset();
}

folium::Object ImageExportContext::sharedXObject(const std::function<folium::Object()>& write) {
    const auto [entry, isNew] = xObjects_.try_emplace(look);
    if (isNew) {
        // The temporary files are closed even when write throws. The key is a copy of the look
        // from before the call, so later changes to the look do not touch it.
        const ScopeExit removeFiles([this] { closeTempFiles(); });
        entry->second = write();
    }
    return entry->second;
}

void CreateImageExportContext() {
    if (!CurrentImageExportContext)
        CurrentImageExportContext = std::make_unique<ImageExportContext>();
}

void DestroyImageExportContext() {
    CurrentImageExportContext.reset();
}

ImageExportContext* GetImageExportContext() {
    return CurrentImageExportContext.get();
}

} // namespace sheetwright
