/*
 * Walks a linetype's shapes and texts along a curve and sends those that may show on the page
 * through the ordinary entity drawing.
 */
#include "module/capture/linetypes/ComplexLinetypeElements.h"

#include "module/capture/DrawEntity.h"
#include "module/capture/PdfGiWorldGeometry.h"
#include "module/capture/linetypes/PageWindow.h"
#include "runtime/cad/entities/strokes/DashLayout.h"

namespace sheetwright {

void DrawComplexLinetypeElements(PdfGiWorldGeometry& geometry, const AcGeCurve3d& curve,
                                 const DashLayout& layout, const ElementPlacement& placement) {
    if (!layout.pattern.hasShapesOrTexts())
        return;
    const PageWindow window(geometry);
    // The callbacks hold `window` and `geometry` by reference. Each element is drawn into the same
    // geometry while its curve is still being worked on.
    placeLinetypeElements(
        curve, layout, placement,
        {.thickness = geometry.traits.thickness(),
         .mayShow = [&](const AcGePoint3d& point, double reach) { return window.mayShow(point, reach); },
         .draw = [&](const AcDbEntity& element) { DispatchEntityDraw(geometry, element); }});
}

} // namespace sheetwright
