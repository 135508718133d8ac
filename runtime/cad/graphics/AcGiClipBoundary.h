// The outline to which a block reference is cut.
#pragma once

#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "runtime/cad/geometry/AcGePoint2d.h"

#include <optional>
#include <vector>

namespace sheetwright {

struct AcGiClipBoundary {
    /// In clip space: a polygon, or two opposite corners of a rectangle.
    std::vector<AcGePoint2d> points;

    /// From the space in which the reference stood when it was clipped into clip space.
    AcGeMatrix3d toClipSpace;

    /// From that same space into the block's own, in which the boundary is pushed.
    AcGeMatrix3d inverseBlockTransform;

    /// Heights in clip space above and below which nothing shows.
    std::optional<double> frontClipZ;
    std::optional<double> backClipZ;

    bool drawBoundary = false;

    AcGeMatrix3d clipSpaceToBlock() const { return inverseBlockTransform * toClipSpace.inverse(); }

    /// In the coordinates of the block that it clips.
    std::vector<AcGePoint3d> polygon() const;
};

} // namespace sheetwright
