// Reading the files into which the PDF library converts an image file or an underlay's page.
#pragma once

#include "module/text/images/ImageExportContext.h"

namespace sheetwright {

/// The file as an XObject with the context's look. Raises a library error, also for a file that does not hold
/// what its header says.
folium::Object WriteConvertedImageXObject(ImageExportContext& context, folium::ObjectDoc* document,
                                          const folium::FilePath& path);

} // namespace sheetwright
