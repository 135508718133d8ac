// The frame of a document that another program embedded in the drawing.
#pragma once

#include "runtime/cad/database/AcDbEntity.h"
#include "runtime/cad/geometry/AcGePoint3d.h"

namespace sheetwright {

class AcDbFrame : public AcDbEntity {
    RX_DECLARE_CLASS(AcDbFrame);

protected:
    AcDbFrame() = default;
};

class AcDbOle2Frame : public AcDbFrame {
    RX_DECLARE_CLASS(AcDbOle2Frame);

public:
    AcDbOle2Frame() = default;
    AcDbOle2Frame(const AcGePoint3d& upperLeft, const AcGePoint3d& lowerRight)
        : upperLeft_(upperLeft), lowerRight_(lowerRight) {}

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;

private:
    std::vector<AcGePoint3d> outline() const;

    AcGePoint3d upperLeft_;
    AcGePoint3d lowerRight_;
};

} // namespace sheetwright
