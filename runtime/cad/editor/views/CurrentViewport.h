// The viewport that commands and coordinate conversions work in: "*Active" while the model layout is current;
// on a sheet, the sheet's own viewport or, after "_MSPACE", one of those that show model space.
#pragma once

#include "runtime/cad/geometry/AcDbExtents.h"
#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "runtime/cad/rx/AcDbObjectId.h"
#include "runtime/cad/rx/ErrorStatus.h"

namespace sheetwright {

class AcDbViewport;

/// A viewport table record or a viewport entity; null on an empty sheet.
AcDbObjectId acedGetCurViewportObjectId();

/// The block that the current viewport shows.
AcDbObjectId acedCurrentBlockId();

/// By its number on the current sheet, where 1 is the sheet itself.
Acad::ErrorStatus acedSetCurrentVPort(int number);

/// Gives the current viewport the coordinate system with the matrix's origin and axes.
Acad::ErrorStatus acedSetCurrentUCS(const AcGeMatrix3d& ucsToWorld);

enum class CoordinateSystem { World, Display, Paper };

/// Converts a point of the current viewport, without perspective. Where no viewport lies on a sheet, paper
/// coordinates are display coordinates.
AcGePoint3d acedTrans(const AcGePoint3d& point, CoordinateSystem from, CoordinateSystem to);

/// The viewports of the current sheet, in block order and with the sheet's own.
std::vector<AcDbViewport*> viewportsOfCurrentLayout();

} // namespace sheetwright
