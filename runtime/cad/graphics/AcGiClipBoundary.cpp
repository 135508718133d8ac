/*
 * Carries a clip outline from clip space into the space of the block.
 */
#include "runtime/cad/graphics/AcGiClipBoundary.h"

namespace sheetwright {

std::vector<AcGePoint3d> AcGiClipBoundary::polygon() const {
    std::vector<AcGePoint2d> corners = points;
    // The rectangle is completed before the transform, which may turn it: (0,0) and (4,2) become
    // (0,0), (4,0), (4,2), (0,2).
    if (corners.size() == 2)
        corners = {corners[0], {corners[1].x, corners[0].y}, corners[1], {corners[0].x, corners[1].y}};

    const AcGeMatrix3d toBlock = clipSpaceToBlock();
    std::vector<AcGePoint3d> polygon;
    polygon.reserve(corners.size());
    for (const AcGePoint2d& corner : corners)
        polygon.push_back(toBlock * AcGePoint3d(corner));
    return polygon;
}

} // namespace sheetwright
