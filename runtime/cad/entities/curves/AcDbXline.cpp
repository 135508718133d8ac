/*
 * The drawing calls take two points, so the second is made by going one direction vector on from
 * the base or the start.
 */
#include "runtime/cad/entities/curves/AcDbXline.h"

#include "runtime/cad/graphics/AcGiWorldDraw.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDbXline, AcDbEntity, u"XLINE");
RX_DEFINE_CLASS(AcDbRay, AcDbEntity, u"RAY");

bool AcDbXline::worldDraw(AcGiWorldDraw& draw) const {
    draw.geometry().xline(base_, base_ + direction_);
    return true;
}

bool AcDbRay::worldDraw(AcGiWorldDraw& draw) const {
    draw.geometry().ray(start_, start_ + direction_);
    return true;
}

} // namespace sheetwright
