// How a viewport's place on the sheet relates to the world that it shows.
#pragma once

#include "runtime/cad/geometry/AcGeMatrix3d.h"

namespace sheetwright {

class AcDbViewport;

/// From the sheet to the world, through the perspective if there is one.
AcGeMatrix3d ComputeViewportTransform(const AcDbViewport& viewport);

/// Moves a point along the view direction to halfway between the clipping planes, if either is on.
AcGePoint3d ClipToViewportFrontBack(const AcDbViewport& viewport, const AcGePoint3d& point);

} // namespace sheetwright
