// The solid and the trace: filled quadrilaterals that differ only in name. Their corners are numbered in a
// zigzag, and a triangle repeats the third.
#pragma once

#include "runtime/cad/entities/PlanarEntity.h"

#include <array>

namespace sheetwright {

class FilledQuadrilateral : public ExtrudedEntity {
public:
    using Corners = std::array<AcGePoint3d, 4>;

    FilledQuadrilateral() = default;
    /// The corners are in the coordinates of the entity's block.
    explicit FilledQuadrilateral(const Corners& corners) : corners_(corners) {}

    const Corners& corners() const { return corners_; }
    /// The three or four corners in turn.
    std::vector<AcGePoint3d> outline() const;

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;

private:
    Corners corners_;
};

class AcDbSolid : public FilledQuadrilateral {
    RX_DECLARE_CLASS(AcDbSolid);

public:
    using FilledQuadrilateral::FilledQuadrilateral;
};

class AcDbTrace : public FilledQuadrilateral {
    RX_DECLARE_CLASS(AcDbTrace);

public:
    using FilledQuadrilateral::FilledQuadrilateral;
};

} // namespace sheetwright
