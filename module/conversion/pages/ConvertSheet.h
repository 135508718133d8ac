// Turns one layout into one page at the end of the document, by the route that suits it.
#pragma once

#include "module/conversion/ConversionResult.h"
#include "runtime/folium/api/Handles.h"

namespace sheetwright {

class PDFCreator;
struct LayoutPageSetup;

/// The layout must be current. A library error is raised in the caller's frame.
ConversionResult ConvertSheet(PDFCreator& creator, const LayoutPageSetup& setup, folium::Document* document);

} // namespace sheetwright
