// A straight line between two points.
#pragma once

#include "runtime/cad/entities/PlanarEntity.h"

namespace sheetwright {

// The ends are drawn and boxed as they stand, without a turn through getEcs(). The constructor
// takes no normal, so a new line starts with the default one of its base.
class AcDbLine : public ExtrudedEntity {
    RX_DECLARE_CLASS(AcDbLine);

public:
    AcDbLine() = default;
    AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : start_(start), end_(end) {}

    const AcGePoint3d& startPoint() const { return start_; }
    const AcGePoint3d& endPoint() const { return end_; }

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;
    bool isMeasuredAlone() const override { return true; }

private:
    AcGePoint3d start_;
    AcGePoint3d end_;
};

} // namespace sheetwright
