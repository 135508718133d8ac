// A grid of points in space, drawn as its rows and columns.
#pragma once

#include "runtime/cad/database/AcDbEntity.h"
#include "runtime/cad/geometry/AcGePoint3d.h"

namespace sheetwright {

class AcDbPolygonMesh : public AcDbEntity {
    RX_DECLARE_CLASS(AcDbPolygonMesh);

public:
    AcDbPolygonMesh() = default;
    /// The points come row by row; an unfinished last row is dropped. Closing joins the last row, or the last
    /// column, to the first.
    AcDbPolygonMesh(std::span<const AcGePoint3d> points, std::size_t columns, bool closesRows,
                    bool closesColumns);

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;

private:
    std::vector<AcGePoint3d> points_;
    std::size_t columns_ = 0;
};

} // namespace sheetwright
