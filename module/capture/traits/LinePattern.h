// From a linetype to a PDF dash array, and from a plot style's dashes to a linetype.
#pragma once

#include "runtime/folium/api/GraphicsState.h"

#include <cstdint>

namespace sheetwright {

class AcDbLinetypeTableRecord;

/// Dashes and gaps in turn, starting with a dash, with neighbours of one kind merged. A pattern too fine to
/// see is solid. `toPoints` takes the linetype's lengths to the page.
folium::LinePattern BuildLinePattern(const AcDbLinetypeTableRecord& linetype, double toPoints);

/// Whether the dash array holds every dash and gap of the linetype. One that does not would repeat too soon,
/// so its dashes must be drawn one by one.
bool DashArrayHoldsAll(const AcDbLinetypeTableRecord& linetype);

/// Gives `linetype` the dashes that, scaled by `toPoints`, are those of a plot style's linetype.
void SetPlotStyleLinetype(AcDbLinetypeTableRecord& linetype, std::int32_t plotStyleLinetype, double toPoints);

} // namespace sheetwright
