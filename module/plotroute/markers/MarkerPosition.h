// Finds a place for a viewport's markers, which must be one that the viewport shows.
#pragma once

#include "runtime/cad/geometry/AcDbExtents.h"

#include <optional>

namespace sheetwright {

class AcDbViewport;

/// In the sheet's units. None when the viewport lies off the paper, or no place is found in its clip.
std::optional<AcGePoint2d> FindMarkerPosition(const AcDbViewport& viewport, const AcDbExtents2d& paperLimits,
                                              double markerSize);

} // namespace sheetwright
