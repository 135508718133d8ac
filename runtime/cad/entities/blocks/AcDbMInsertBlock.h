// A block reference repeated in rows and columns.
#pragma once

#include "runtime/cad/entities/blocks/AcDbBlockReference.h"

namespace sheetwright {

class AcDbMInsertBlock : public AcDbBlockReference {
    RX_DECLARE_CLASS(AcDbMInsertBlock);

public:
    /// The spacings run along the reference's turned axes, and are not scaled with it.
    struct Grid {
        int columns = 1;
        int rows = 1;
        double columnSpacing = 0;
        double rowSpacing = 0;
    };

    AcDbMInsertBlock() = default;
    explicit AcDbMInsertBlock(const Grid& grid) : grid_(grid) {}

    int columns() const { return grid_.columns; }
    int rows() const { return grid_.rows; }
    double columnSpacing() const { return grid_.columnSpacing; }
    double rowSpacing() const { return grid_.rowSpacing; }
    /// From the first cell to this one, in the coordinates in which the reference stands.
    AcGeVector3d cellOffset(int row, int column) const;

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;

private:
    Grid grid_;
};

} // namespace sheetwright
