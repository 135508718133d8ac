#include "module/conversion/pages/DrawingState.h"

#include "module/capture/draw/PdfGiViewport.h"
#include "module/conversion/PDFCreator.h"
#include "module/conversion/pages/LayoutPageSetup.h"
#include "module/platform/holders/AcDbSymbolTablePtr.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"
#include "runtime/cad/database/tables/AcDbViewTableRecord.h"
#include "runtime/cad/editor/CommandLine.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"

#include <utility>

namespace sheetwright {
namespace {

template <class Change>
void changeEachLayer(AcDbDatabase& database, Change change) {
    const AcDbSymbolTablePtr<AcDbLayerTable> layers(&database);
    for (const AcDbObjectId id : layers->recordIds())
        if (const AcSmartPtr<AcDbLayerTableRecord> layer(id, AcDb::kForWrite); layer)
            change(*layer);
}

void plotChosenLayers(const PDFCreator& creator, AcDbDatabase& database) {
    changeEachLayer(database, [&](AcDbLayerTableRecord& layer) {
        const bool isChosen = creator.selectedLayers.contains(layer.objectId());
        if (!isChosen)
            layer.setIsOff(true);
        // What lies on layer 0 inside a block belongs to the layer of its reference, and must still plot.
        layer.setIsPlottable(isChosen || layer.objectId() == database.layerZero());
    });
}

void plotVisibleLayers(AcDbDatabase& database) {
    changeEachLayer(database, [](AcDbLayerTableRecord& layer) {
        layer.setIsPlottable(layer.isPlottable() && !layer.isOff() && !layer.isFrozen());
    });
}

} // namespace

void UnlockLayers(AcDbDatabase& database) {
    changeEachLayer(database, [](AcDbLayerTableRecord& layer) { layer.setIsLocked(false); });
}

ShowAllLayers::ShowAllLayers(AcDbDatabase& database) {
    changeEachLayer(database, [this](AcDbLayerTableRecord& layer) {
        saved_.push_back({layer.objectId(), layer.isOff(), layer.isFrozen()});
        layer.setIsOff(false);
        layer.setIsFrozen(false);
    });
    acedCommand({u"_REGENALL"});
}

ShowAllLayers::~ShowAllLayers() {
    for (const auto& [layerId, isOff, isFrozen] : saved_)
        if (const AcSmartPtr<AcDbLayerTableRecord> layer(layerId, AcDb::kForWrite); layer) {
            layer->setIsOff(isOff);
            layer->setIsFrozen(isFrozen);
        }
    acedCommand({u"_REGENALL"});
}

void ApplyPlotRouteLayerSelectionOnce(PDFCreator& creator, AcDbDatabase& database) {
    if (std::exchange(creator.layerSelectionApplied, true))
        return;
    if (creator.useLayerSelection)
        plotChosenLayers(creator, database);
    else
        plotVisibleLayers(database);
    acedCommand({u"_REGENALL"});
}

void ViewportStates::record(const LayoutPageSetup& setup) {
    if (setup.isModelSpace) {
        modelViewId_ = setup.activeViewportId;
        modelRenderMode_ = GetViewportRenderModeCode(modelViewId_);
    }
    for (const AcDbObjectId id : setup.viewports)
        if (const AcSmartPtr<AcDbViewport> viewport(id); viewport)
            viewports_[id] = {viewport->shadePlot(), viewport->hiddenLinesRemoved()};
}

void ViewportStates::restore() {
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
