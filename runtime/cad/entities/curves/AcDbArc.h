// A circular arc. It runs counter-clockwise about its normal, and its angles count from the x axis of its
// plane.
#pragma once

#include "runtime/cad/entities/PlanarEntity.h"
#include "runtime/cad/geometry/curves/AcGeCircArc3d.h"

namespace sheetwright {

class AcDbArc : public ExtrudedEntity {
    RX_DECLARE_CLASS(AcDbArc);

public:
    AcDbArc() = default;
    AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
            double endAngle)
        : ExtrudedEntity(normal), center_(center), radius_(radius), startAngle_(startAngle),
          endAngle_(endAngle) {}

    static std::unique_ptr<AcDbArc> of(const AcGeCircArc3d& curve);

    const AcGePoint3d& center() const { return center_; }
    double radius() const { return radius_; }
    double startAngle() const { return startAngle_; }
    double endAngle() const { return endAngle_; }
    AcGeCircArc3d curve() const;

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;
    bool isMeasuredAlone() const override { return true; }
    /// An arc, an ellipse where the transform stretches it, or a polyline where it flattens it.
    std::unique_ptr<AcDbEntity> getTransformedCopy(const AcGeMatrix3d& transform) const override;

private:
    double sweep() const;

    AcGePoint3d center_;
    double radius_ = 0;
    double startAngle_ = 0;
    double endAngle_ = 0;
};

} // namespace sheetwright
