/*
 * Brings the view into a state in which nothing it may show is hidden or out of sight, then
 * selects with a crossing window. Model space, the sheet and a viewport differ in how they are
 * made ready and in the coordinates of their window. All of it happens inside one transaction,
 * which takes the changes back once the selection is made.
 */
#include "module/plotroute/preparation/SelectViewportEntities.h"

#include "module/conversion/pages/LayoutHelpers.h"
#include "module/platform/holders/AcDbSymbolTablePtr.h"
#include "module/plotroute/markers/ViewportMarkerContext.h"
#include "module/plotroute/preparation/Blocks.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/cad/database/AcTransactionManager.h"
#include "runtime/cad/editor/CommandLine.h"
#include "runtime/cad/editor/views/CurrentViewport.h"
#include "runtime/cad/editor/views/Selection.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"

namespace sheetwright {
namespace {

/// What lies in or across a window of the current viewport.
AcDbObjectIdArray selectIn(const AcDbExtents2d& window, CoordinateSystem system) {
    // A wipeout is picked by its frame.
    acedCommand({u"_WIPEOUT", u"_F", u"_ON"});
    // Both corners are converted to world coordinates, whatever system the window came in.
    return acedSelectCrossing(acedTrans(AcGePoint3d(window.maxPoint()), system, CoordinateSystem::World),
                              acedTrans(AcGePoint3d(window.minPoint()), system, CoordinateSystem::World));
}

AcDbObjectIdArray selectInModel(const AcDbDatabase& database) {
    const AcDbSymbolTablePtr<AcDbViewTable> views(&database);
    const std::u16string name = UniqueRecordName(*views);
    // Saving the view is a way to learn its window: after the zoom to everything, the record under
    // the unused name tells what the screen covers.
    acedCommand({u"_UCS", u"_W", u"_PLAN", u"_W", u"_ZOOM", u"_A", u"_-VIEW", u"_S", name});
    return selectIn(AcDbSymbolTableRecordPtr<AcDbViewTableRecord>(views.object(), name)->window(),
                    CoordinateSystem::Display);
}

AcDbObjectIdArray selectOnSheet(const AcDbExtents2d& limits) {
    acedCommand({u"_PSPACE"});
    return selectIn(limits, CoordinateSystem::Paper);
}

AcDbObjectIdArray selectThrough(AcDbViewport& viewport) {
    // Layers frozen in this viewport alone would otherwise be missing from the selection.
    viewport.setFrozenLayerList({});
    // These go before the viewport is activated and zoomed: one that is off cannot become current,
    // a locked one does not let its view be zoomed, and the clip planes would hide entities.
    for (const auto hindrance : {AcDbViewport::kOff, AcDbViewport::kFrontClip, AcDbViewport::kBackClip,
                                 AcDbViewport::kPerspective, AcDbViewport::kLocked})
        viewport.setStatus(hindrance, false);
    ActivateViewport(viewport);
    acedCommand({u"_ZOOM", u"_ALL", u"_REGENALL"});
    return selectIn(viewport.geomExtents()->xy(), CoordinateSystem::Paper);
}

} // namespace

AcDbObjectIdArray SelectViewportEntities(const ViewportMarkerContext& context) {
    AcDbDatabase& database = acdbWorkingDatabase();
    const ScopedTransaction undoneAtTheEnd(database);
    if (context.isModelSpace)
        return selectInModel(database);
    return context.isSheet() ? selectOnSheet(context.limits) : selectThrough(*context.open(AcDb::kForWrite));
}

} // namespace sheetwright
