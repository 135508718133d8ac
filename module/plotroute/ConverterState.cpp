/*
 * Looks after the plot route's state at three moments: a layout's record is made on first request,
 * the page's data is dropped when the page is done, and the views get their shading back at the
 * end.
 */
#include "module/plotroute/ConverterState.h"

#include "module/platform/ui/WTavenorPlotscribeX.h"
#include "runtime/cad/editor/CommandLine.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"

namespace sheetwright {

PlottedLayoutRecord& FindOrAddLayoutRecord(ConverterState& state, AcDbObjectId layoutId) {
    // The map makes an empty record for a new layout. The reference survives later insertions, but
    // not `ResetPlotRoutePage`.
    PlottedLayoutRecord& record = state.layouts[layoutId];
    record.layoutId = layoutId;
    return record;
}

void ResetPlotRoutePage(ConverterState& state) {
    state.allViewportContexts.clear();
    state.markerLayers.clear();
    // Destroys the viewport contexts too, since the records own them.
    state.layouts.clear();
    state.calibrationMarkersPlaced = false;
}

void SetViewportRenderModes(const ConverterState& state) {
    for (const AcDbObjectId id : state.hiddenLineViewports)
        if (const AcSmartPtr<AcDbViewport> viewport(id, AcDb::kForWrite); viewport)
            viewport->removeHiddenLines();
    for (const auto& [id, shadePlot] : state.shadePlotBackup)
        if (const AcSmartPtr<AcDbViewport> viewport(id, AcDb::kForWrite); viewport)
            viewport->setShadePlot(shadePlot);
    if (const AcSmartPtr<AcDbViewportTableRecord> view(state.activeViewId, AcDb::kForWrite); view)
        view->setRenderMode(state.activeViewRenderMode);
    if (state.renderChangeWarning)
        acutPrintf(WTavenorPlotscribeX().strings().text(TextId::LayersKeptWireframe));
    // Regenerates the drawing after all modes are set, so that the display follows them.
    acedCommand({u"_REGEN"});
}

} // namespace sheetwright
