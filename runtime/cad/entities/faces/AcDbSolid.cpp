/*
 * Draws a quadrilateral or triangle as one polygon, filled or not as the drawing's fill mode says.
 */
#include "runtime/cad/entities/faces/AcDbSolid.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDbSolid, AcDbEntity, u"SOLID");
RX_DEFINE_CLASS(AcDbTrace, AcDbEntity, u"TRACE");

std::vector<AcGePoint3d> FilledQuadrilateral::outline() const {
    if (corners_[2] == corners_[3])
        return {corners_[0], corners_[1], corners_[2]};
    // The last two are swapped to go round the shape: (0,0), (1,0), (0,1), (1,1) would otherwise
    // cross itself.
    return {corners_[0], corners_[1], corners_[3], corners_[2]};
}

bool FilledQuadrilateral::worldDraw(AcGiWorldDraw& draw) const {
    const bool fills = draw.context().database()->fillmode();
    // Named so that it lives until the polygon is drawn.
    const FillTypeScope fill(draw.subEntityTraits(), fills ? kAcGiFillAlways : kAcGiFillNever);
    draw.geometry().polygon(outline());
    return true;
}

std::optional<AcDbExtents> FilledQuadrilateral::geomExtents() const {
    return extruded(boxAround(corners_));
}

} // namespace sheetwright
