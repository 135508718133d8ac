/*
 * Turns a layout's plot type into the rectangle to plot. A plot window is taken as stored and a
 * named view is looked up by name; what is left goes to one helper for the model and another for
 * paper. Both helpers read `activeViewportId`, so the set-up must hold it before the call.
 */
#include "module/conversion/pages/setup/PlotArea.h"

#include "module/capture/draw/PdfGiViewport.h"
#include "module/conversion/pages/setup/LayoutPageSetup.h"
#include "module/platform/holders/AcSmartPtr.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/tables/AcDbViewTableRecord.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"

namespace sheetwright {
namespace {

AcDbExtents2d modelExtentsAsSeen(const LayoutPageSetup& setup) {
    PdfGiViewport view;
    view.setFromView(setup.activeViewportId, true);
    AcDbExtents extents = setup.database->extents();
    // The drawing's extents are in world axes. Their box is carried into the view's axes first,
    // because dropping z is only right there.
    extents.transformBy(view.viewTransform());
    return extents.xy();
}

AcDbExtents2d modelArea(const LayoutPageSetup& setup, const AcDbLayout& layout) {
    if (layout.plotType() == AcDbPlotSettings::kExtents)
        return modelExtentsAsSeen(setup);

    const AcSmartPtr<AcDbViewportTableRecord> view(setup.activeViewportId);
    if (layout.plotType() != AcDbPlotSettings::kLimits)
        return view->window();

    // The limits are in world coordinates, and the display's origin is the view's target.
    const AcGeVector2d target = view->target().xy().asVector();
    // With limits from (0, 0) to (420, 297) and a target of (100, 50), the area runs from (-100,
    // -50) to (320, 247).
    return {setup.database->limmin() - target, setup.database->limmax() - target};
}

AcDbExtents2d paperArea(const LayoutPageSetup& setup, const AcDbLayout& layout) {
    const AcDbPlotSettings::PlotType type = layout.plotType();
    const AcSmartPtr<AcDbViewport> sheetViewport(setup.activeViewportId);

    // This stays invalid for the other plot types and for a sheet without a viewport, and the
    // paper limits then take its place.
    AcDbExtents2d area;
    if (type == AcDbPlotSettings::kExtents)
        area = layout.getExtents().xy();
    else if (sheetViewport && (type == AcDbPlotSettings::kDisplay || type == AcDbPlotSettings::kView))
        area = sheetViewport->geomExtents().value_or(AcDbExtents()).xy();
    return area.isValid() ? area : AcDbExtents2d(setup.database->plimmin(), setup.database->plimmax());
}

} // namespace

AcDbExtents2d ComputePlotArea(LayoutPageSetup& setup, const AcDbLayout& layout) {
    if (layout.plotType() == AcDbPlotSettings::kWindow)
        return layout.getPlotWindowArea();

    if (layout.plotType() == AcDbPlotSettings::kView) {
        const AcDbObjectId viewId = AcDbViewTable::of(*setup.database).getAt(layout.getPlotViewName());
        // A name that is not in the view table falls through to the helpers, which use the active
        // viewport.
        if (const AcSmartPtr<AcDbViewTableRecord> view(viewId); view) {
            if (setup.isModelSpace)
                setup.activeViewportId = viewId;
            return view->window();
        }
    }
    return setup.isModelSpace ? modelArea(setup, layout) : paperArea(setup, layout);
}

} // namespace sheetwright
