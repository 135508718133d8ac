/*
 * Walks the views of a layout and gives each one that shows something a marker layer and a context
 * of its own, the sheet included. A model layout has one view and is done with it. A sheet takes
 * two passes: the first creates all contexts and their layers, the second turns viewports into
 * wireframes and hides foreign markers in them. Old render settings go into the shared state
 * before they are overwritten.
 */
#include "module/plotroute/preparation/LayoutRecords.h"

#include "module/conversion/pages/RouteChoice.h"
#include "module/conversion/pages/setup/LayoutPageSetup.h"
#include "module/plotroute/ConverterState.h"
#include "module/plotroute/markers/PlaceMarker.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/editor/CommandLine.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"

#include <algorithm>

namespace sheetwright {
namespace {

ViewportMarkerContext& addContext(ConverterState& state, PlottedLayoutRecord& record,
                                  AcDbObjectId viewportId) {
    const AcDbObjectId layerId = state.markerLayers.emplace_back(CreateMarkerLayer());
    // The record holds the context through a pointer, so the address kept in `allViewportContexts`
    // stays good while `viewportContexts` grows.
    ViewportMarkerContext& context = *record.viewportContexts.emplace_back(
        std::make_unique<ViewportMarkerContext>(viewportId, record.layoutId, layerId, record.isModelLayout));
    PrepareMarkerContext(context, record.limits);
    if (!context.isSheet())
        state.allViewportContexts.push_back(&context);
    return context;
}

void collectModelView(ConverterState& state, PlottedLayoutRecord& record, AcDbObjectId viewId) {
    const AcSmartPtr<AcDbViewportTableRecord> view(viewId, AcDb::kForWrite);
    state.activeViewId = viewId;
    state.activeViewRenderMode = view->renderMode();
    if (state.layersRequested)
        view->setRenderMode(AcDb::kWireframe);
    addContext(state, record, viewId);
}

void makeWireframe(ConverterState& state, AcDbViewport& viewport) {
    // Has to be asked before the setters below overwrite the settings that it judges by.
    state.renderChangeWarning |= !ViewportPlotsAsWireframe(viewport);
    if (viewport.shadePlot() != AcDb::kShadePlotWireframe)
        state.shadePlotBackup[viewport.objectId()] = viewport.shadePlot();
    if (viewport.hiddenLinesRemoved())
        state.hiddenLineViewports.push_back(viewport.objectId());
    viewport.setShadePlot(AcDb::kShadePlotWireframe);
    viewport.showHiddenLines();
}

bool showsAnything(const AcDbViewport& viewport, const LayoutPageSetup& setup) {
    return viewport.width() > 0 && viewport.height() > 0 && viewport.viewHeight() > 0 &&
           std::ranges::count(setup.viewports, viewport.objectId()) > 0;
}

void collectPaperViewports(ConverterState& state, PlottedLayoutRecord& record, const LayoutPageSetup& setup) {
    acedCommand({u"_PSPACE"});
    addContext(state, record, setup.activeViewportId);
    const AcSmartPtr<AcDbBlockTableRecord> block(record.layoutBlockId);
    for (const AcDbObjectId id : block->entityIds()) {
        const AcSmartPtr<AcDbViewport> viewport(id, AcDb::kForWrite);
        // Number 1 is the sheet itself, which already got its context from `activeViewportId`.
        if (!viewport || viewport->number() == 1)
            continue;
        // A viewport without area, or one that the page set-up does not list, gets no context and
        // is turned off.
        if (showsAnything(*viewport, setup))
            addContext(state, record, id);
        else
            viewport->setOff();
    }
}

void showOwnMarkersOnly(const ConverterState& state, const ViewportMarkerContext& context,
                        AcDbViewport& viewport) {
    // The list includes this viewport's own layer, so the thaw must follow the freeze. With marker
    // layers A, B and C, the viewport of B ends with A and C frozen.
    viewport.freezeLayersInViewport(state.markerLayers);
    viewport.thawLayersInViewport({context.markerLayerId});
}

} // namespace

void BuildViewportContexts(ConverterState& state, PlottedLayoutRecord& record, const LayoutPageSetup& setup) {
    if (record.isModelLayout)
        return collectModelView(state, record, setup.database->activeViewId());

    collectPaperViewports(state, record, setup);
    // Needs a pass of its own: the first viewport must also freeze the marker layers that were
    // created for the later ones.
    for (const auto& context : record.viewportContexts) {
        const AcSmartPtr<AcDbViewport> viewport = context->open(AcDb::kForWrite);
        if (viewport && state.layersRequested)
            makeWireframe(state, *viewport);
        if (!context->isSheet())
            showOwnMarkersOnly(state, *context, *viewport);
    }
}

} // namespace sheetwright
