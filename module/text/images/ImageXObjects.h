// Turns the context's pixel files into an image XObject, choosing its colour space and its compression, and
// places an XObject on the page. Everything here raises library errors.
#pragma once

#include "module/text/images/PixelFiles.h"
#include "runtime/cad/geometry/AcGePoint3d.h"

#include <span>
#include <string_view>

namespace sheetwright {

/// From the host's scan lines. A bitonal image is painted in the entity's colour.
folium::Object WriteRasterImageXObject(const ImageExportContext& context, folium::ObjectDoc* document,
                                       const images::ImageHeader& header);

/// The palette of an indexed image holds red, green and blue for each entry.
folium::Object WriteImageXObjectFromTempFiles(const ImageExportContext& context, folium::ObjectDoc* document,
                                              const PixelLayout& layout, std::string_view palette = {});

/// From a JPEG file that needs no change, whose bytes the stream takes as they are.
folium::Object WritePlainJpegXObject(folium::ObjectDoc* document, const images::ImageHeader& header,
                                     std::u16string_view file);

/// Whether a bitonal image with this look only marks where the fill colour goes.
bool IsImageMask(const ImageLook& look);

/// Paints the XObject where the context has it, within the polygon.
void PlaceImage(PdfGiWorldGeometry& geometry, const ImageExportContext& context, folium::Object xObject,
                std::span<const AcGePoint3d> clip);

} // namespace sheetwright
