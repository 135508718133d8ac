/*
 * Repeats a whole block reference, attributes included, over a grid by moving the base class's
 * drawing once for each cell. Extents come from the first cell's box, stretched to the last row
 * and column.
 */
#include "runtime/cad/entities/blocks/AcDbMInsertBlock.h"

#include "runtime/cad/graphics/AcGiWorldDraw.h"
#include "runtime/system/WorkBudget.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDbMInsertBlock, AcDbBlockReference, u"INSERT");

AcGeVector3d AcDbMInsertBlock::cellOffset(int row, int column) const {
    // With spacings of 5 between columns and 3 between rows, row 1, column 2 is (10, 3), which a
    // quarter turn makes (-3, 10).
    const AcGeVector2d inPlane(column * grid_.columnSpacing, row * grid_.rowSpacing);
    return getEcs() * AcGeVector3d(inPlane.rotatedBy(rotation()));
}

bool AcDbMInsertBlock::worldDraw(AcGiWorldDraw& draw) const {
    for (int row = 0; row < grid_.rows; ++row) {
        for (int column = 0; column < grid_.columns && !draw.regenAbort(); ++column) {
            // Spent per cell, since a small record can ask for a million of them.
            WorkBudget::spend(WorkBudget::kEntity);
            const ModelTransformScope cell(draw.geometry(),
                                           AcGeMatrix3d::translation(cellOffset(row, column)));
            AcDbBlockReference::worldDraw(draw);
        }
    }
    return true;
}

std::optional<AcDbExtents> AcDbMInsertBlock::geomExtents() const {
    std::optional<AcDbExtents> box = AcDbBlockReference::geomExtents();
    if (box) {
        box->expandBy(cellOffset(grid_.rows - 1, 0));
        // Stretches the box already widened by the rows, so the far corner cell is covered too.
        box->expandBy(cellOffset(0, grid_.columns - 1));
    }
    return box;
}

} // namespace sheetwright
