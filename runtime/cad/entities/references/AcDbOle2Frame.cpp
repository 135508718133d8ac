/*
 * Shows an embedded document as the rectangle between its two stored corners; drawing and extents
 * share that one outline.
 */
#include "runtime/cad/entities/references/AcDbOle2Frame.h"

#include "runtime/cad/entities/PlanarEntity.h"
#include "runtime/cad/entities/references/Outline.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"
#include "runtime/system/Diagnostics.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDbFrame, AcDbEntity, u"");
RX_DEFINE_CLASS(AcDbOle2Frame, AcDbFrame, u"OLE2FRAME");

std::vector<AcGePoint3d> AcDbOle2Frame::outline() const {
    std::vector<AcGePoint3d> points;
    // Two corners become five points, the last equal to the first. All take the height of the
    // upper left corner, so the frame stays flat even if the lower right one has another z.
    for (const AcGePoint2d& corner : closedOutline({upperLeft_.xy(), lowerRight_.xy()}))
        points.emplace_back(corner, upperLeft_.z);
    return points;
}

// Only the program that owns the document can draw it.
bool AcDbOle2Frame::worldDraw(AcGiWorldDraw& draw) const {
    warn("embedded OLE object drawn as an empty frame");
    draw.geometry().polyline(outline());
    return true;
}

std::optional<AcDbExtents> AcDbOle2Frame::geomExtents() const {
    return boxAround(outline());
}

} // namespace sheetwright
