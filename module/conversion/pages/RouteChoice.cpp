/*
 * Chooses between drawing a layout entity by entity and plotting it. NeedsPrintRoute obeys a fixed
 * method first, then asks demandsOfViews what the views need and, unless depth clipping has
 * settled the matter, lets RouteScan walk the blocks and the references nested in them. The
 * answers stay in the creator's routeScan, so that later layouts reuse them for blocks they share.
 * Shading alone is the one demand that a request for layers overrides.
 */
#include "module/conversion/pages/RouteChoice.h"

#include "module/capture/draw/PdfGiViewport.h"
#include "module/conversion/PDFCreator.h"
#include "module/conversion/pages/setup/LayoutPageSetup.h"
#include "module/platform/holders/AcSmartPtr.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/EntitiesOfKinds.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/objects/AcDbSpatialFilter.h"
#include "runtime/cad/database/objects/AcDbVisualStyle.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/database/tables/AcDbViewTableRecord.h"
#include "runtime/cad/entities/blocks/AcDbBlockReference.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "runtime/cad/entities/references/AcDbOle2Frame.h"
#include "runtime/cad/entities/references/AcDbUnderlayReference.h"
#include "runtime/system/Limits.h"
#include "runtime/system/ScopeExit.h"

#include <algorithm>
#include <array>

namespace sheetwright {
namespace {

/// What the views of a layout ask of a plot.
struct ViewDemands {
    bool shading = false;
    bool depthClipping = false;
};

ViewDemands demandsOfViews(const LayoutPageSetup& setup) {
    const AcDb::ShadePlotType shadePlot = AcSmartPtr<AcDbLayout>(setup.layoutId)->shadePlot();
    ViewDemands demands{.shading = shadePlot > AcDb::kShadePlotWireframe};

    // The model's active view is a table record and a sheet's is a viewport entity, so each is
    // opened by its own type and tested before use.
    if (const AcSmartPtr<AcDbAbstractViewTableRecord> view(setup.activeViewportId); view) {
        // As-displayed ranks below wireframe in the enumeration, so the comparison above misses it
        // and the view's render mode has to decide.
        demands.shading |= shadePlot == AcDb::kShadePlotAsDisplayed && !ViewRenderModeIsWireframe(*view);
        demands.depthClipping = ViewHasFrontBackClip(*view);
    }
    for (const AcDbObjectId id : setup.viewports)
        if (const AcSmartPtr<AcDbViewport> viewport(id); viewport) {
            demands.shading |= !ViewportPlotsAsWireframe(*viewport);
            demands.depthClipping |= ViewportHasFrontBackClip(*viewport);
        }
    return demands;
}

bool contentAllowsVectorRoute(RouteScan& scan, const LayoutPageSetup& setup) {
    // For a sheet the model counts only if a viewport shows it; for the model layout the first
    // scan covers it already.
    return scan.blockAllowsVectorRoute(setup.blockTableRecordId) &&
           (setup.modelViewports().empty() || scan.blockAllowsVectorRoute(setup.database->modelSpaceId()));
}

bool isClippedInDepth(const AcDbEntity& reference) {
    const AcDbSpatialFilter* filter = AcDbIndexFilterManager::getFilter(reference);
    return filter && filter->getDefinition().enabled && filter->getDefinition().clipsDepth();
}

} // namespace

bool RouteScan::blockAllowsVectorRoute(AcDbObjectId blockId) {
    // Past the depth limit the answer is yes without being stored, so a later, shallower visit
    // still scans the block.
    if (depth_ > limits::kMaxBlockDepth)
        return true;

    // Entered before the scan, so that a block which contains itself is not scanned again.
    const auto [known, isNew] = answers_.try_emplace(blockId, true);
    const AcSmartPtr<AcDbBlockTableRecord> block(blockId);
    if (!isNew || !block)
        return known->second;

    // Only references, which show a block, and the kinds that only a plot shows can need the plot route, and
    // a large block holds few of them.
    const std::array kinds = {AcDbBlockReference::desc(), AcDbFrame::desc(), AcDbDwfReference::desc(),
                              AcDbDgnReference::desc()};
    const AcDbObjectIdArray& ids = block->entityIds();
    const ScopedValue nested(depth_, depth_ + 1);
    const bool allows = std::ranges::all_of(IndicesOfKinds(ids, kinds), [this, &ids](std::size_t index) {
        const AcSmartPtr<AcDbEntity> entity(ids[index]);
        return !entity || entityAllowsVectorRoute(*entity);
    });
    // Looked up again, because nested scans may have grown the map, and a rehash invalidates the
    // iterator `known`.
    return answers_[blockId] = allows;
}

bool RouteScan::entityAllowsVectorRoute(const AcDbEntity& entity) {
    // A reference is judged by its own clip and then by its block. A null id means that the entity
    // shows no block, and its class decides.
    if (const AcDbObjectId blockId = entity.referencedBlockId())
        return !isClippedInDepth(entity) && blockAllowsVectorRoute(blockId);

    const AcRxClass* kind = entity.isA();
    return !kind->isDerivedFrom(AcDbFrame::desc()) && kind != AcDbDwfReference::desc() &&
           kind != AcDbDgnReference::desc();
}

bool NeedsPrintRoute(PDFCreator& creator, const LayoutPageSetup& setup) {
    if (ConversionMethod != RouteMethod::PerLayout)
        return ConversionMethod == RouteMethod::AlwaysPlot;

    const ViewDemands demands = demandsOfViews(setup);
    // Evaluated left to right, so a depth clip spares the scan of the blocks.
    if (demands.depthClipping || !contentAllowsVectorRoute(creator.routeScan, setup))
        return true;
    if (demands.shading && !creator.interactor.layersRequested)
        return true;
    // Or-ed in, so that a warning from an earlier layout survives one without shading.
    creator.interactor.layerRouteWarning |= demands.shading;
    return false;
}

bool ViewportPlotsAsWireframe(const AcDbViewport& viewport) {
    if (viewport.hiddenLinesRemoved())
        return false;

    switch (viewport.shadePlot()) {
    case AcDb::kShadePlotAsDisplayed:
        return GetViewportRenderModeCode(viewport.objectId()) <= AcDb::kWireframe;
    case AcDb::kShadePlotVisualStyle: {
        // A style that cannot be opened counts as wireframe, and so asks for no shading.
        const AcSmartPtr<AcDbVisualStyle> style(viewport.shadePlotId());
        return !style || style->type() == AcDbVisualStyle::k2DWireframe ||
               style->type() == AcDbVisualStyle::k3DWireframe;
    }
    default:
        return viewport.shadePlot() == AcDb::kShadePlotWireframe;
    }
}

} // namespace sheetwright
