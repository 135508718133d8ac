// The second half of the plot route: gives a plotted page, which is only lines and triangles, the structure
// of a drawn one: layers, whole fills and curves, searchable text, measures and its origin.
#pragma once

#include "runtime/cad/rx/AcDbObjectId.h"
#include "runtime/folium/api/Handles.h"

namespace sheetwright {

struct ConverterState;

/// The page is in the output document already. False when it shows nothing. A library error goes to the
/// caller's frame.
bool PostProcessPlottedPage(ConverterState& state, folium::Page* page, AcDbObjectId layoutId);

} // namespace sheetwright
