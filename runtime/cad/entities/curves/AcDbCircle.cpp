/*
 * Draws a circle as a single primitive, and finds its box by way of a circular arc, to which the
 * extrusion is then added.
 */
#include "runtime/cad/entities/curves/AcDbCircle.h"

#include "runtime/cad/geometry/curves/AcGeCircArc3d.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDbCircle, AcDbEntity, u"CIRCLE");

bool AcDbCircle::worldDraw(AcGiWorldDraw& draw) const {
    draw.geometry().circle(center_, radius_, normal());
    return true;
}

std::optional<AcDbExtents> AcDbCircle::geomExtents() const {
    return extruded(AcGeCircArc3d(center_, normal(), radius_).extents());
}

} // namespace sheetwright
