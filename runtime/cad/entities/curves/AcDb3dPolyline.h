// Straight segments through points in space.
#pragma once

#include "runtime/cad/database/AcDbEntity.h"
#include "runtime/cad/geometry/AcGePoint3d.h"

namespace sheetwright {

class AcDb3dPolyline : public AcDbEntity {
    RX_DECLARE_CLASS(AcDb3dPolyline);

public:
    AcDb3dPolyline() = default;
    AcDb3dPolyline(std::vector<AcGePoint3d> points, bool closed);

    /// A closed polyline ends with its first point.
    const std::vector<AcGePoint3d>& points() const { return points_; }

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;
    bool isMeasuredAlone() const override { return true; }

private:
    std::vector<AcGePoint3d> points_;
};

} // namespace sheetwright
