// A full circle.
#pragma once

#include "runtime/cad/entities/PlanarEntity.h"

namespace sheetwright {

// The center goes to the drawing and to the extents as it stands, with no turn through getEcs(),
// so it must already be in the coordinates that the normal is given in.
class AcDbCircle : public ExtrudedEntity {
    RX_DECLARE_CLASS(AcDbCircle);

public:
    AcDbCircle() = default;
    AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
        : ExtrudedEntity(normal), center_(center), radius_(radius) {}

    const AcGePoint3d& center() const { return center_; }
    double radius() const { return radius_; }

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;
    bool isMeasuredAlone() const override { return true; }

private:
    AcGePoint3d center_;
    double radius_ = 0;
};

} // namespace sheetwright
