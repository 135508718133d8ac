// The 3-D route: the model becomes a page that is one 3-D annotation, which the filter library fills from the
// drawing's file.
#pragma once

#include "runtime/folium/api/Handles.h"

namespace sheetwright {

struct LayoutPageSetup;

/// Whether 3-D can be written. If not, the user, who has asked for it, is told.
bool Confirm3DSupport();

/// True when the page was made. Otherwise the document is as it was, and a warning says why.
bool ConvertModelSpaceThroughFilter(const LayoutPageSetup& setup, folium::Document* document);

} // namespace sheetwright
