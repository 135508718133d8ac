// Drawing a PDF underlay: the PDF library renders its page, which is then placed like any other image.
#pragma once

#include "module/text/images/ImageExportContext.h"

#include <vector>

namespace sheetwright {

class AcDbPdfReference;

/// Paints the page, unless the underlay is switched off, and gives the points of its frame: its clip
/// boundary, or else the page's outline. An inverted clip cuts nothing away here. Nothing, after a warning,
/// when the page could not be placed.
std::optional<std::vector<AcGePoint3d>> ExportPdfUnderlayPage(PdfGiWorldGeometry& geometry,
                                                              ImageExportContext& context,
                                                              const AcDbPdfReference& reference);

} // namespace sheetwright
