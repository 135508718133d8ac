/*
 * Replaces a point by its image, the perspective division included.
 */
#include "runtime/cad/geometry/AcGePoint3d.h"

#include "runtime/cad/geometry/AcGeMatrix3d.h"

namespace sheetwright {

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& matrix) {
    return *this = matrix * *this;
}

} // namespace sheetwright
