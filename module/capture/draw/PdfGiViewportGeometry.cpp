/*
 * Places the image by the world geometry's model-to-page matrix, exports it, and returns the
 * opposite of the export's answer.
 */
#include "module/capture/draw/PdfGiViewportGeometry.h"

#include "module/text/images/RasterImages.h"

namespace sheetwright {

bool PdfGiViewportGeometry::rasterImageDc(const AcGiRasterImage& image) {
    ImageExportContext& context = *GetImageExportContext();
    context.setPlacement(image, world_.modelToPage());
    return !ExportRasterImageGuarded(world_, context);
}

} // namespace sheetwright
