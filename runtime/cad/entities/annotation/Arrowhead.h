// The mark at the end of a leader or a dimension line.
#pragma once

#include "runtime/cad/geometry/AcGePoint3d.h"
#include "runtime/cad/rx/AcDbObjectId.h"

#include <memory>

namespace sheetwright {

class AcDbEntity;

struct Arrowhead {
    AcDbObjectId blockId; ///< drawn pointing along x, with its tip at the origin; null for a filled arrow
    AcGePoint3d tip;
    AcGeVector3d direction; ///< a unit vector, from the line towards the tip
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    double size = 0;

    std::unique_ptr<AcDbEntity> entity() const;

    /// Where the line has to stop: behind an arrow, but at the tip of a tick or a small dot.
    AcGePoint3d lineEnd() const;
};

} // namespace sheetwright
