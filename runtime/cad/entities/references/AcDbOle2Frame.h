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
    AcDbOle2Frame(const AcGePoint3d& upperLeft, const AcGePoint3d& lowerRight,
                  std::vector<std::uint8_t> document)
        : upperLeft_(upperLeft), lowerRight_(lowerRight), document_(std::move(document)) {}

    /// As the drawing stores it.
    const std::vector<std::uint8_t>& document() const { return document_; }

    /// Clockwise from the upper left corner, and back to it.
    std::vector<AcGePoint3d> outline() const;

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;

private:
    AcGePoint3d upperLeft_;
    AcGePoint3d lowerRight_;
    std::vector<std::uint8_t> document_;
};

} // namespace sheetwright
