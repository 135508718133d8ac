// Drawing a raster image. Its pixels come from the host as scan lines; when that fails, as it does for an
// image too large to be held in memory, the PDF library converts the image's file.
#pragma once

#include "module/text/images/ImageExportContext.h"

namespace sheetwright {

class AcDbRasterImageDef;

/// Paints the image whose placement the context holds, and leaves a clipped one's boundary in the geometry's
/// state. False, after a warning, when it could not be placed.
bool ExportRasterImageGuarded(PdfGiWorldGeometry& geometry, ImageExportContext& context);

/// The two ways to the image's XObject. Both throw when they fail.
folium::Object ExportRasterImageFromScanLines(ImageExportContext& context, folium::ObjectDoc* document,
                                              const AcDbRasterImageDef& definition);
folium::Object ExportRasterImageFromImageFile(ImageExportContext& context, folium::ObjectDoc* document,
                                              const AcDbRasterImageDef& definition);

} // namespace sheetwright
