// An entity's thickness and the direction in which it is extruded, which the host has no common way to ask.
#pragma once

#include "runtime/cad/geometry/AcGeVector3d.h"

namespace sheetwright {

class AcDbEntity;

struct Extrusion {
    double thickness = 0;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
};

/// Known classes are asked directly. Any other is read from its DXF groups, and has no thickness when that
/// points along the view direction.
Extrusion GetEntityThicknessAndNormal(const AcDbEntity& entity, const AcGeVector3d& viewDirection);

} // namespace sheetwright
