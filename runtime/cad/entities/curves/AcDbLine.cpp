/*
 * Draws a line between its ends, and boxes both ends before the extrusion is added to the box.
 */
#include "runtime/cad/entities/curves/AcDbLine.h"

#include "runtime/cad/graphics/AcGiWorldDraw.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDbLine, AcDbEntity, u"LINE");

bool AcDbLine::worldDraw(AcGiWorldDraw& draw) const {
    draw.geometry().line(start_, end_, &normal());
    return true;
}

std::optional<AcDbExtents> AcDbLine::geomExtents() const {
    AcDbExtents box(start_, start_);
    box.addPoint(end_);
    return extruded(box);
}

} // namespace sheetwright
