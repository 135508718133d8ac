// The pages of a document: one for each selected layout, in their order.
#pragma once

#include "module/conversion/ConversionResult.h"
#include "runtime/folium/api/Handles.h"

namespace sheetwright {

class AcDbDatabase;
class PDFCreator;

/// Stops at the first page that fails, and when the user cancels. The objects that entities are drawn into
/// live for this call, so the document's fonts are complete when it returns.
ConversionResult ConvertLayouts(PDFCreator& creator, AcDbDatabase& database, folium::Document* document);

} // namespace sheetwright
