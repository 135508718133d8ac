/*
 * Sends a layout's entities through the shared world geometry, one pass for its own block and one
 * for each viewport onto the model. For a pass, SheetDrawer sets the view, opens a clip, points
 * the drawing state at the view with lookThrough, draws, and closes with endPass, which releases
 * the clip and reports progress. The current context, geometry and viewport draw are shared
 * objects that must exist before DrawSheet runs. The view has to be set first, as lookThrough
 * reads it from viewportDraw_. Once a pass returns false, no later one starts.
 */
#include "module/conversion/pages/SheetDrawing.h"

#include "module/capture/DrawEntity.h"
#include "module/capture/draw/PdfGiViewportDraw.h"
#include "module/capture/draw/PdfGiWorldDraw.h"
#include "module/conversion/PDFCreator.h"
#include "module/conversion/pages/EntityIndex.h"
#include "module/conversion/pages/LayoutHelpers.h"
#include "module/conversion/pages/setup/LayoutPageSetup.h"
#include "module/platform/holders/AcSmartPtr.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/WorkAhead.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/editor/CommandLine.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "runtime/cad/entities/curves/AcDbPoint.h"
#include "runtime/cad/entities/curves/AcDbPolyline.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/WorkBudget.h"

#include <optional>

namespace sheetwright {
namespace {

constexpr std::size_t kEntitiesBetweenCancelChecks = 8192;

/// From this many viewports on, indexing the model costs less than culling all of it for each.
constexpr std::size_t kViewportsWorthAnIndex = 4;

// A polyline with width draws as a band, but the clip has to follow its middle. The width is taken
// from a clone, so the drawing stays unchanged.
void drawCentreLine(const AcDbEntity& boundary) {
    const AcDbPolyline* polyline = AcDbPolyline::cast(&boundary);
    if (!polyline || !polyline->hasWidth())
        return LetDrawItself(boundary);

    const std::unique_ptr<AcDbPolyline> thin = cloneOf(*polyline);
    thin->setConstantWidth(0);
    LetDrawItself(*thin);
}

void drawRectangle(AcGiGeometry& geometry, const AcDbExtents& box) {
    const AcGePoint3d& min = box.minPoint();
    const AcGePoint3d& max = box.maxPoint();
    const AcGePoint3d corners[] = {min, {max.x, min.y, min.z}, max, {min.x, max.y, min.z}, min};
    geometry.polyline(corners);
}

class SheetDrawer {
public:
    SheetDrawer(PDFCreator& creator, const LayoutPageSetup& setup) : creator_(creator), setup_(setup) {
        context_.clipMin = setup.clipRect.minPoint();
        context_.clipMax = setup.clipRect.maxPoint();
    }

    bool draw() {
        // The && stops after a cancelled pass. What is drawn second lies on top.
        if (setup_.drawViewportsFirst)
            return drawViewports() && drawOwnBlock();
        return drawOwnBlock() && drawViewports();
    }

private:
    bool drawOwnBlock() {
        const bool hasView = viewportDraw_.setViewport(setup_.activeViewportId, setup_.isModelSpace);
        if (setup_.isModelSpace && !hasView) {
            warnAbout(setup_.activeViewportId.stub(), "a view without height is not drawn");
            // Skipped passes end here too, so that the progress shares still add up to the whole.
            return endPass();
        }
        if (!setup_.isModelSpace)
            acedCommand({u"_PSPACE"});

        geometry_.traits.resetForEntity();
        geometry_.beginRectClip();
        const PdfGiViewport& view = viewportDraw_.viewport();
        if (setup_.isModelSpace)
            lookThrough({}, view.viewTransform(), view.viewDir(), setup_.clipRect);
        else
            lookThrough({}, AcGeMatrix3d::kIdentity, AcGeVector3d::kZAxis, setup_.clipRect);

        // The sheet's own viewport hides its frozen layers, as any other viewport does.
        const AcSmartPtr<AcDbViewport> sheetViewport(setup_.isModelSpace ? AcDbObjectId()
                                                                         : setup_.activeViewportId);
        // In the model the pointer is null: there is no current viewport, and the list of frozen
        // layers is empty. Both values are put back when the pass returns.
        const ScopedValue current(creator_.currentViewport, sheetViewport.object());
        const ScopedValue frozen(creator_.frozenLayers,
                                 sheetViewport ? sheetViewport->getFrozenLayerList() : AcDbObjectIdArray());
        const AcSmartPtr<AcDbBlockTableRecord> block(setup_.blockTableRecordId);
        drawInOrder(block->drawOrder(), *block);
        return endPass();
    }

    bool drawViewports() {
        return std::ranges::all_of(setup_.modelViewports(),
                                   [this](AcDbObjectId id) { return drawViewport(id); });
    }

    bool drawViewport(AcDbObjectId id) {
        const AcSmartPtr<AcDbViewport> viewport(id);
        if (!viewport || !viewportDraw_.setViewport(id, false)) {
            warnAbout(id.stub(), "a view without height is not drawn");
            return endPass();
        }
        ActivateViewport(*viewport);
        // The clip path is built in sheet coordinates, so this has to precede the lookThrough that
        // switches to the viewport's own view.
        const AcDbExtents2d window = beginClipTo(*viewport);

        const ScopedValue current(creator_.currentViewport, viewport.object());
        const ScopedValue frozen(creator_.frozenLayers, viewport->getFrozenLayerList());
        const PdfGiViewport& view = viewportDraw_.viewport();
        lookThrough(id, view.viewTransform(), view.viewDir(), window);
        drawModel();
        return endPass();
    }

    /// Returns the box of what the viewport can show on the page.
    AcDbExtents2d beginClipTo(const AcDbViewport& viewport) {
        const AcSmartPtr<AcDbEntity> boundary(viewport.isNonRectClipOn() ? viewport.nonRectClipEntityId()
                                                                         : viewport.objectId());
        // Extents can be missing: the viewport's stand in for the boundary's, and failing both the
        // box stays invalid.
        AcDbExtents box = boundary->geomExtents().value_or(viewport.geomExtents().value_or(AcDbExtents()));

        lookThrough({}, AcGeMatrix3d::kIdentity, AcGeVector3d::kZAxis, setup_.clipRect);
        geometry_.traits.resetForEntity();
        // While this is on, what the boundary draws gathers as a path to clip with. The guard
        // turns it off on every way out, or the model would go into the path as well.
        geometry_.content.setCollectingClipPath(true);
        const ScopeExit stopCollecting([this] { geometry_.content.setCollectingClipPath(false); });
        drawCentreLine(*boundary);
        // A boundary that the host cannot draw, such as a region, must not leave the viewport unclipped.
        if (geometry_.pendingPath().empty() && box.isValid())
            drawRectangle(geometry_, box);
        geometry_.beginRectClip();
        geometry_.content.emitPathElement();

        // From sheet units to page points, then cut to the page's own clip, so that the window
        // never reaches beyond it.
        box.transformBy(setup_.pageTransform);
        return IntersectExtents2d(box.xy(), setup_.clipRect);
    }

    void lookThrough(AcDbObjectId viewportId, const AcGeMatrix3d& transform, const AcGeVector3d& direction,
                     const AcDbExtents2d& window) {
        const PdfGiViewport& view = viewportDraw_.viewport();
        // The database's point size is overwritten for each view, so it is worked out from the
        // context's value; reading it back would carry one view's result into the next.
        setup_.database->setPdsize(AcDbPoint::sizeInView(context_.pdsize, view.viewHeight()));
        context_.viewportId = viewportId;
        context_.viewportRenderMode = view.renderMode();
        context_.worldViewDir = context_.modelViewDir = direction;
        geometry_.setViewportTransform(transform);
        geometry_.clips.setClipExtents(window);
        CurrentPdfGiWorldDraw->setRegenType(viewportDraw_.regenType());
        geometry_.traits.resetForEntity();
    }

    void drawModel() {
        if (WorkBudget::isSpent())
            return;
        const AcSmartPtr<AcDbBlockTableRecord> model(setup_.database->modelSpaceId());
        if (setup_.modelViewports().size() < kViewportsWorthAnIndex)
            return drawInOrder(model->drawOrder(), *model);

        // With 3 viewports each goes over the whole model; with 4 the index is built at the first
        // and reused by the others. Its candidates depend on the transform and clip that
        // lookThrough has just set.
        if (!modelIndex_)
            modelIndex_.emplace(model->drawOrder());
        drawInOrder(modelIndex_->candidates(geometry_.modelToPage(), geometry_.clips.inkReach()), *model);
    }

    /// Draws entities of the block.
    void drawInOrder(const AcDbObjectIdArray& ids, const AcDbBlockTableRecord& block) {
        const ScopedValue showWhole(geometry_.state.entitiesShowWhole,
                                    ShowsWhole(geometry_, block.boundsAtHand()));
        WorkAhead ahead(ids, AheadUse::Drawing);
        for (std::size_t index = 0; index < ids.size(); ++index) {
            // Asks first at index 8191, so a smaller block never does. A cancel merely ends the
            // loop, and endPass then tells the caller.
            if ((index + 1) % kEntitiesBetweenCancelChecks == 0 && creator_.progress.isCancelled())
                return;
            ahead.reach(index);
            if (const AcSmartPtr<AcDbEntity> entity(ids[index]); entity) {
                geometry_.traits.setSelectionMarker(0);
                DrawEntity(geometry_, *entity);
            }
        }
    }

    /// False when the user has cancelled.
    bool endPass() {
        geometry_.traits.resetForEntity();
        geometry_.releaseCurrentClip();
        // With three viewports there are four passes, and a progressShare of 1 advances by 0.25 at
        // each.
        const auto passes = static_cast<float>(1 + setup_.modelViewports().size());
        return creator_.progress.advance(creator_.progressShare / passes);
    }

    PDFCreator& creator_;
    const LayoutPageSetup& setup_;
    PdfGiContext& context_ = *CurrentPdfGiContext;
    PdfGiWorldGeometry& geometry_ = *CurrentPdfGiWorldGeometry;
    PdfGiViewportDraw& viewportDraw_ = *CurrentPdfGiViewportDraw;
    std::optional<EntityIndex> modelIndex_;
};

} // namespace

bool DrawSheet(PDFCreator& creator, const LayoutPageSetup& setup) {
    // Nothing would show, so no pass runs and the layout's whole share is booked at once.
    if (!setup.clipRect.isValid())
        return creator.progress.advance(creator.progressShare);
    return SheetDrawer(creator, setup).draw();
}

} // namespace sheetwright
