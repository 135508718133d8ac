/*
 * Asks the host for layout names, and makes a paper viewport current together with its coordinate
 * system.
 */
#include "module/conversion/pages/LayoutHelpers.h"

#include "module/platform/holders/AcSmartPtr.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/editor/CommandLine.h"
#include "runtime/cad/editor/views/CurrentViewport.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "runtime/cad/geometry/AcGeMatrix3d.h"

namespace sheetwright {

std::u16string ActiveLayoutName(bool allowModel) {
    return acdbHostApplicationServices()->layoutManager().findActiveLayout(allowModel);
}

std::u16string LayoutName(AcDbObjectId layoutId) {
    const AcSmartPtr<AcDbLayout> layout(layoutId);
    return layout ? layout->getLayoutName() : std::u16string();
}

void ActivateViewport(const AcDbViewport& viewport) {
    const auto [origin, xAxis, yAxis] = viewport.getUcs();
    // Model space has to be entered before one of the sheet's viewports can be made current.
    acedCommand({u"_MSPACE"});
    acedSetCurrentVPort(viewport.number());
    // Zero or skewed axes span no proper coordinate system, so the host then keeps the one it has.
    // The z axis is x cross y: (1,0,0) and (0,1,0) give (0,0,1).
    if (!xAxis.isZeroLength() && !yAxis.isZeroLength() && xAxis.isPerpendicularTo(yAxis))
        acedSetCurrentUCS(AcGeMatrix3d::coordSystem(origin, xAxis, yAxis, xAxis.crossProduct(yAxis)));
}

} // namespace sheetwright
