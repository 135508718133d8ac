// Writes the finished document to its file.
#pragma once

#include "module/conversion/ConversionResult.h"
#include "runtime/folium/api/Handles.h"

#include <string_view>

namespace sheetwright {

/// After a failure the file is as it was, and the conversion's `failureReason` says why.
ConversionResult SavePdfDocument(folium::Document* document, std::u16string_view path);

/// The same, with a failure raised in the caller's library frame.
void SaveInChosenStandard(folium::Document* document, const folium::FilePath& path);

} // namespace sheetwright
