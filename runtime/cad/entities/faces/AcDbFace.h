// A face of three or four corners in space, of which only the edges show.
#pragma once

#include "runtime/cad/database/AcDbEntity.h"
#include "runtime/cad/geometry/AcGePoint3d.h"

#include <array>

namespace sheetwright {

class AcDbFace : public AcDbEntity {
    RX_DECLARE_CLASS(AcDbFace);

public:
    using Corners = std::array<AcGePoint3d, 4>;

    AcDbFace() = default;
    /// Bit i of `hiddenEdges` hides the edge that starts at corner i.
    explicit AcDbFace(const Corners& corners, std::uint8_t hiddenEdges = 0)
        : hiddenEdges_(hiddenEdges), corners_(corners) {}

    const Corners& corners() const { return corners_; }

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;

private:
    std::uint8_t hiddenEdges_ = 0;
    Corners corners_;
};

} // namespace sheetwright
