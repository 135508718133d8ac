// A point, shown by the mark that the drawing's PDMODE and PDSIZE describe.
#pragma once

#include "runtime/cad/entities/PlanarEntity.h"

namespace sheetwright {

class AcDbPoint : public ExtrudedEntity {
    RX_DECLARE_CLASS(AcDbPoint);

public:
    AcDbPoint() = default;
    /// The angle turns the mark within the point's plane.
    explicit AcDbPoint(const AcGePoint3d& position, double angle = 0) : position_(position), angle_(angle) {}

    const AcGePoint3d& position() const { return position_; }

    /// A PDSIZE of 0 stands for 5 percent of the view, and a negative one for that percentage.
    static double sizeInView(double pdsize, double viewHeight);

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;
    bool isMeasuredAlone() const override { return true; }

private:
    bool isDefinitionPoint() const;

    AcGePoint3d position_;
    double angle_ = 0;
};

} // namespace sheetwright
