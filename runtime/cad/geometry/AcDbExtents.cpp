#include "runtime/cad/geometry/AcDbExtents.h"

#include "runtime/cad/geometry/AcGeMatrix3d.h"

#include <initializer_list>

namespace sheetwright {

void AcDbExtents::transformBy(const AcGeMatrix3d& matrix) {
    if (!isValid())
        return;
    AcDbExtents image;
    if (!matrix.isAffine()) {
        for (const double x : {min_.x, max_.x})
            for (const double y : {min_.y, max_.y})
                for (const double z : {min_.z, max_.z})
                    image.addPoint(matrix * AcGePoint3d{x, y, z});
    } else {
        // One corner swept along the three edges gives the same box for a third of the work.
        image.addPoint(matrix * min_);
        image.expandBy(matrix.xAxis() * size().x);
        image.expandBy(matrix.yAxis() * size().y);
        image.expandBy(matrix.zAxis() * size().z);
    }
    *this = image;
}

} // namespace sheetwright
