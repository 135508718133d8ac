/*
 * Keeps a 3D polyline as plain points, with closing settled once in the constructor so that
 * drawing and measuring need no flag.
 */
#include "runtime/cad/entities/curves/AcDb3dPolyline.h"

#include "runtime/cad/entities/PlanarEntity.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDb3dPolyline, AcDbEntity, u"POLYLINE");

AcDb3dPolyline::AcDb3dPolyline(std::vector<AcGePoint3d> points, bool closed) : points_(std::move(points)) {
    // Closed A, B, C becomes A, B, C, A. Two points stay as they are, since closing them would
    // only retrace the segment.
    if (closed && points_.size() > 2 && points_.back() != points_.front())
        points_.push_back(points_.front());
}

bool AcDb3dPolyline::worldDraw(AcGiWorldDraw& draw) const {
    if (points_.size() > 1)
        draw.geometry().polyline(points_);
    return true;
}

std::optional<AcDbExtents> AcDb3dPolyline::geomExtents() const {
    return ifValid(boxAround(points_));
}

} // namespace sheetwright
