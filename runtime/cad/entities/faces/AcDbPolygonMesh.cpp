/*
 * Lays the points out as a full grid when the mesh is built, with closing rows and columns stored
 * as copies, so that drawing needs no closing flags.
 */
#include "runtime/cad/entities/faces/AcDbPolygonMesh.h"

#include "runtime/cad/entities/PlanarEntity.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDbPolygonMesh, AcDbEntity, u"POLYLINE");

AcDbPolygonMesh::AcDbPolygonMesh(std::span<const AcGePoint3d> points, std::size_t columns, bool closesRows,
                                 bool closesColumns)
    : columns_(columns + closesColumns) {
    // Seven points in 3 columns give 2 rows and drop the seventh. Closing the columns stores 4 per
    // row, the last a copy of the first.
    const std::size_t rows = columns == 0 ? 0 : points.size() / columns;
    for (std::size_t row = 0; rows > 0 && row < rows + closesRows; ++row)
        for (std::size_t column = 0; column < columns_; ++column)
            points_.push_back(points[row % rows * columns + column % columns]);
}

bool AcDbPolygonMesh::worldDraw(AcGiWorldDraw& draw) const {
    // Also keeps a default mesh, with 0 columns, from dividing by zero.
    if (!points_.empty())
        draw.geometry().mesh(points_.size() / columns_, columns_, points_);
    return true;
}

std::optional<AcDbExtents> AcDbPolygonMesh::geomExtents() const {
    return ifValid(boxAround(points_));
}

} // namespace sheetwright
