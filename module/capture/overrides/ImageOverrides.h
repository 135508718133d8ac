// The draw overrides of raster images and PDF underlays, which add the frame, and the white inside of an
// inverted clip, to what module/text/images paints.
#pragma once

namespace sheetwright {

class AcDbPdfReference;
class AcDbRasterImage;
class PdfGiWorldGeometry;

bool DrawRasterImage(PdfGiWorldGeometry& geometry, const AcDbRasterImage& image);
bool DrawPdfReference(PdfGiWorldGeometry& geometry, const AcDbPdfReference& reference);

} // namespace sheetwright
