/*
 * Has the content of the model and of the sheet copied with markers, and keeps track of which
 * viewport became which. The pairs found while the sheet is copied go into the record, and the
 * viewport copies are switched on from there in a later call. When no layers are requested nothing
 * is copied, the pairs stay as they were and only the calibration markers are placed.
 */
#include "module/plotroute/preparation/LayoutCopies.h"

#include "module/plotroute/ConverterState.h"
#include "module/plotroute/markers/PlaceMarker.h"
#include "module/plotroute/preparation/CopyEntitiesBetweenMarkers.h"
#include "module/plotroute/preparation/CopyReactors.h"
#include "module/plotroute/preparation/SelectViewportEntities.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbSymbolUtilities.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"

#include <algorithm>

namespace sheetwright {
namespace {

void copyModelSpace(const ConverterState& state, const AcDbDatabase& database) {
    // The model is copied once for all viewports: the first one serves for the selection, while
    // the markers are placed for each.
    if (!state.allViewportContexts.empty())
        CopyEntitiesBetweenMarkers(state, SelectViewportEntities(*state.allViewportContexts.front()),
                                   database.modelSpaceId(), state.allViewportContexts);
}

void copySheet(const ConverterState& state, PlottedLayoutRecord& record) {
    ViewportMarkerContext& sheet = *record.viewportContexts.front();
    const AcDbObjectIdArray selection = SelectViewportEntities(sheet);

    // Must be watching before the copying starts and live until its pairs have been read for the
    // last time.
    PDFConverter::AcDbViewportReactor reactor;
    for (const ViewportMarkerContext* context : state.allViewportContexts) {
        const AcSmartPtr<AcDbViewport> viewport = context->open(AcDb::kForWrite);
        // Switched off before the copying, the original does not show the model a second time
        // beside its copy.
        viewport->setOff();
        reactor.watch(*viewport);
        if (viewport->isNonRectClipOn())
            reactor.watch(*AcSmartPtr<AcDbEntity>(viewport->nonRectClipEntityId(), AcDb::kForWrite));
    }
    CopyEntitiesBetweenMarkers(state, selection, record.layoutBlockId, {&sheet});

    // The pairs include the clip entities, and an object that was not copied is paired with
    // itself.
    for (const auto& [originalId, copyId] : reactor.copies()) {
        record.viewportOriginals.push_back(originalId);
        record.viewportCopies.push_back(copyId);
    }
    // The copies stand in draw order, and their viewports are plotted in that order.
    std::ranges::stable_sort(record.viewportContexts.begin() + 1, record.viewportContexts.end(), {},
                             [&](const auto& context) { return reactor.copies().at(context->viewportId); });
}

} // namespace

void PrepareLayoutCopies(ConverterState& state, PlottedLayoutRecord& record) {
    if (state.layersRequested) {
        copyModelSpace(state, *record.layoutId.database());
        // For the model layout the sheet is the model itself, which has just been copied.
        if (!record.isModelLayout)
            copySheet(state, record);
    }
    PlaceCalibrationMarkers(state, record);
}

void ActivateViewportCopies(const PlottedLayoutRecord& record) {
    const AcDbObjectId defpointsId = AcDbSymbolUtilities::layerDefpointsId(*record.layoutId.database());
    // Replaces the hidden layer that the copying gave to the originals.
    for (const AcDbObjectId id : record.viewportOriginals)
        AcSmartPtr<AcDbEntity>(id, AcDb::kForWrite)->setLayer(defpointsId);
    for (const AcDbObjectId id : record.viewportCopies)
        if (const AcSmartPtr<AcDbViewport> viewport(id, AcDb::kForWrite); viewport)
            viewport->setOn();
}

} // namespace sheetwright
