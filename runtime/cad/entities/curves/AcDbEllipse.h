// An ellipse or a part of one.
#pragma once

#include "runtime/cad/entities/PlanarEntity.h"
#include "runtime/cad/geometry/curves/AcGeEllipArc3d.h"

namespace sheetwright {

class AcDbEllipse : public PlanarEntity {
    RX_DECLARE_CLASS(AcDbEllipse);

public:
    AcDbEllipse() = default;
    /// The ends are given as parameters, the way DXF stores them. Equal ones make a full ellipse.
    AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& majorAxis,
                double radiusRatio, double startParam = 0, double endParam = kTwoPi);

    const AcGePoint3d& center() const { return center_; }
    /// Both axes come at their full lengths.
    const AcGeVector3d& majorAxis() const { return majorAxis_; }
    AcGeVector3d minorAxis() const { return normal().crossProduct(majorAxis_) * radiusRatio_; }
    double radiusRatio() const { return radiusRatio_; }
    /// True angles from the major axis. The end lies above the start, by a full turn at most.
    double startAngle() const { return ellipseAngleAtParameter(startParam_, radiusRatio_); }
    double endAngle() const { return ellipseAngleAtParameter(endParam_, radiusRatio_); }
    AcGeEllipArc3d curve() const;

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;
    bool isMeasuredAlone() const override { return true; }

private:
    AcGePoint3d center_;
    AcGeVector3d majorAxis_ = AcGeVector3d::kXAxis;
    double radiusRatio_ = 1;
    double startParam_ = 0;
    double endParam_ = kTwoPi;
};

} // namespace sheetwright
