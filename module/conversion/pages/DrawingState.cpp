/*
 * Alters layer states for a conversion and remembers how viewports were shaded. For the plot
 * route, layer edits are undone by the caller's transaction. Shading has no such cover here:
 * `record` collects it sheet by sheet and `restore` writes it back in one go.
 */
#include "module/conversion/pages/DrawingState.h"

#include "module/capture/draw/PdfGiViewport.h"
#include "module/capture/traits/LayerCache.h"
#include "module/conversion/PDFCreator.h"
#include "module/conversion/pages/setup/LayoutPageSetup.h"
#include "module/platform/holders/AcDbSymbolTablePtr.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"
#include "runtime/cad/database/tables/AcDbViewTableRecord.h"
#include "runtime/cad/editor/CommandLine.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"

#include <utility>

namespace sheetwright {
namespace {

// A layer that cannot be opened for writing is passed over silently.
template <class Change>
void changeEachLayer(AcDbDatabase& database, Change change) {
    const AcDbSymbolTablePtr<AcDbLayerTable> layers(&database);
    for (const AcDbObjectId id : layers->recordIds())
        if (const AcSmartPtr<AcDbLayerTableRecord> layer(id, AcDb::kForWrite); layer)
            change(*layer);
}

} // namespace

void UnlockLayers(AcDbDatabase& database) {
    changeEachLayer(database, [](AcDbLayerTableRecord& layer) { layer.setIsLocked(false); });
}

void ApplyPlotRouteLayerSelection(const PDFCreator& creator, AcDbDatabase& database) {
    changeEachLayer(database, [&](AcDbLayerTableRecord& layer) {
        // Both answers are taken before any flag changes, as IsLayerDrawn is handed the very layer
        // that is about to be overwritten. A layer drawn for entities but not for blocks ends up
        // on and not plottable; the reverse ends up off and plottable.
        const bool showsEntities = IsLayerDrawn(creator, layer, false);
        const bool showsBlocks = IsLayerDrawn(creator, layer, true);
        layer.setIsFrozen(false);
        layer.setIsOff(!showsEntities);
        layer.setIsPlottable(showsBlocks);
    });
    acedCommand({u"_REGENALL"});
}

void ViewportStates::record(const LayoutPageSetup& setup) {
    // A paper sheet leaves the remembered model view alone.
    if (setup.isModelSpace) {
        modelViewId_ = setup.activeViewportId;
        modelRenderMode_ = GetViewportRenderModeCode(modelViewId_);
    }
    for (const AcDbObjectId id : setup.viewports)
        if (const AcSmartPtr<AcDbViewport> viewport(id); viewport)
            viewports_[id] = {viewport->shadePlot(), viewport->hiddenLinesRemoved()};
}

void ViewportStates::restore() {
    // The exchange empties the member before the loop starts, so a second call has no viewports
    // left to write.
    for (const auto& [id, shading] : std::exchange(viewports_, {}))
        if (const AcSmartPtr<AcDbViewport> viewport(id, AcDb::kForWrite); viewport) {
            viewport->setStatus(AcDbViewport::kHiddenLinesRemoved, shading.hiddenLinesRemoved);
            viewport->setShadePlot(shading.shadePlot);
        }
    if (const AcSmartPtr<AcDbViewportTableRecord> view(std::exchange(modelViewId_, {}), AcDb::kForWrite);
        view)
        view->setRenderMode(modelRenderMode_);
}

} // namespace sheetwright
