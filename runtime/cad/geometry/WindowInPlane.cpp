#include "runtime/cad/geometry/WindowInPlane.h"

namespace sheetwright {

std::optional<AcDbExtents2d> windowInPlane(const AcGeMatrix3d& planeToPage, const AcDbExtents2d& onPage) {
    // Depth makes no difference on the page, so the plane's normal may as well point at the viewer.
    const AcGeMatrix3d flat = AcGeMatrix3d::coordSystem(
        AcGePoint3d(planeToPage.origin().xy()), AcGeVector3d(planeToPage.xAxis().xy()),
        AcGeVector3d(planeToPage.yAxis().xy()), AcGeVector3d::kZAxis);
    if (planeToPage.isPerspective() || flat.isSingular() || !onPage.isValid())
        return std::nullopt;

    AcDbExtents window(AcGePoint3d(onPage.minPoint()), AcGePoint3d(onPage.maxPoint()));
    window.transformBy(flat.inverse());
    return window.xy();
}

} // namespace sheetwright
