/*
 * Walks the contents of each view down through blocks, dimensions, proxies and exploded pieces,
 * and hands each line of text to the writer with its transform and layer. A `Placement` carries
 * both downwards, while the writer's list of windows follows the clipped references that are open.
 * The index of text bearers is shared by all views, so several viewports onto model space examine
 * its blocks once. Links are followed on the way, and one that no letter has taken up leads to a
 * warning.
 */
#include "module/plotroute/text/AddHiddenText.h"

#include "module/conversion/links/Hyperlinks.h"
#include "module/plotroute/ConverterState.h"
#include "module/plotroute/preparation/ReferenceLayers.h"
#include "module/plotroute/text/HiddenTextLine.h"
#include "module/plotroute/text/HiddenTextWriter.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/objects/AcDbSpatialFilter.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"
#include "runtime/cad/entities/annotation/AcDbDimension.h"
#include "runtime/cad/entities/blocks/AcDbMInsertBlock.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "runtime/cad/entities/proxy/AcDbProxyEntity.h"
#include "runtime/cad/entities/text/AcDbMText.h"
#include "runtime/cad/entities/text/AcDbText.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Limits.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/WorkBudget.h"

#include <algorithm>
#include <unordered_map>

namespace sheetwright {
namespace {

/// Only the letters of a plotted text carry a link; any other entity's link is told of.
constexpr std::string_view kLinkLeftOut = "link of an entity that is not text left out of a plotted page";

bool isText(const AcDbEntity& entity) {
    return AcDbText::cast(&entity) || AcDbMText::cast(&entity);
}

/// Knows which entities of each block may have text, or a link, so that the rest is looked at only once.
class TextBearers {
public:
    explicit TextBearers(bool withLinks) : withLinks_(withLinks) {}

    // The reference that is returned stays good while nested blocks are added, because an
    // `unordered_map` does not move its elements when it grows. `addBlock` relies on this: it is
    // still looping over one list when it asks for the next. A block that cannot be opened has an
    // empty list.
    const AcDbObjectIdArray& in(AcDbObjectId blockId) {
        const auto [known, isNew] = blocks_.try_emplace(blockId);
        if (const AcSmartPtr<AcDbBlockTableRecord> block(blockId); block && isNew)
            std::ranges::copy_if(block->drawOrder(), std::back_inserter(known->second),
                                 [this](AcDbObjectId id) { return isWanted(id); });
        return known->second;
    }

private:
    bool isWanted(AcDbObjectId id) const {
        const AcSmartPtr<AcDbEntity> holder(id);
        const AcDbEntity* entity = holder.object();
        return entity && (mayHaveText(*entity) || (withLinks_ && HasHyperlink(*entity)));
    }

    // Whatever falls into pieces is kept too, since there may be text among them.
    static bool mayHaveText(const AcDbEntity& entity) {
        return isText(entity) || AcDbBlockReference::cast(&entity) || AcDbDimension::cast(&entity) ||
               AcDbProxyEntity::cast(&entity) || !entity.explode().empty();
    }

    bool withLinks_;
    std::unordered_map<AcDbObjectId, AcDbObjectIdArray> blocks_;
};

/// How the entities at hand are shown.
struct Placement {
    AcGeMatrix3d toWorld;
    AcDbObjectId layerId; ///< the one that stands for layer 0

    Placement moved(const AcGeMatrix3d& transform) const { return {toWorld * transform, layerId}; }
};

class TextWalk {
public:
    TextWalk(HiddenTextWriter& writer, TextBearers& bearers, const ViewportMarkerContext& view,
             bool withLinks)
        : writer_(writer), bearers_(bearers), viewport_(view.open()), withLinks_(withLinks) {}

    void addBlock(AcDbObjectId blockId, const Placement& placement) {
        // Ends the walk where blocks are nested too deeply or contain themselves, and where a
        // transform flattens everything. `openBlocks_` holds just the blocks from the outermost to
        // this one, so the same block may well appear twice side by side.
        if (openBlocks_.size() > limits::kMaxBlockDepth || std::ranges::count(openBlocks_, blockId) > 0 ||
            placement.toWorld.isSingular())
            return;
        openBlocks_.push_back(blockId);
        for (const AcDbObjectId id : bearers_.in(blockId)) {
            // The count starts again for each entity of the outermost block, so one with endless
            // nesting does not use up the share of those after it.
            if (openBlocks_.size() == 1)
                nestedCount_ = 0;
            addEntity(*AcSmartPtr<AcDbEntity>(id), placement);
        }
        openBlocks_.pop_back();
    }

private:
    void addEntity(const AcDbEntity& entity, const Placement& outer) {
        const Placement placement{outer.toWorld, EffectiveLayer(entity, outer.layerId)};
        // The budget comes last, so what is invisible or does not plot costs nothing. A reference
        // stopped here takes its contents with it, also those on other layers.
        if (entity.visibility() != AcDb::kVisible || !plots(placement.layerId) || !hasBudget())
            return;
        // Pieces of an exploded entity share its link, and on a layer that is off there is nothing
        // to click, so neither starts a link of its own.
        if (!withLinks_ || exploded_ || isLayerOff(placement.layerId) || !HasHyperlink(entity))
            return addShown(entity, placement);

        // Both values return to those of the outer holder at the end, so a link inside a block
        // does not count as carried for the block. A linked reference whose text lies in its block
        // is therefore warned about: those letters carry the link of their own entity.
        const ScopedValue holder(linkHolder_, &entity);
        const ScopedValue carried(linkCarried_, false);
        addShown(entity, placement);
        if (!linkCarried_ && !isText(entity))
            warnAbout(entity.originalId().stub(), kLinkLeftOut);
    }

    void addShown(const AcDbEntity& entity, const Placement& placement) {
        // An `AcDbMInsertBlock` is a block reference as well, so it has to be recognised first or
        // its grid would shrink to one cell.
        if (const auto* grid = AcDbMInsertBlock::cast(&entity))
            addGrid(*grid, placement);
        else if (const auto* reference = AcDbBlockReference::cast(&entity))
            addReference(*reference, placement);
        else if (const auto* dimension = AcDbDimension::cast(&entity))
            addBlock(dimension->dimBlockId(), placement.moved(dimension->dimBlockTransform()));
        else if (const auto* proxy = AcDbProxyEntity::cast(&entity))
            addFigures(*proxy, placement);
        else
            addText(entity, placement);
    }

    void addGrid(const AcDbMInsertBlock& grid, const Placement& placement) {
        for (int row = 0; row < grid.rows(); ++row)
            for (int column = 0; column < grid.columns() && hasBudget(); ++column)
                addReference(grid, placement.moved(AcGeMatrix3d::translation(grid.cellOffset(row, column))));
    }

    void addReference(const AcDbBlockReference& reference, const Placement& placement) {
        const Placement inBlock = placement.moved(reference.blockTransform());
        // The window applies to the contents of this block and to whatever is nested there.
        // Cutting the list back to its former length removes it, and does nothing if none was
        // added.
        const std::size_t outerWindows = writer_.windows.size();
        if (const AcDbSpatialFilter* clip = AcDbIndexFilterManager::getFilter(reference))
            addWindow(*clip, inBlock);
        addBlock(reference.blockTableRecord(), inBlock);
        writer_.windows.resize(outerWindows);

        // Attributes already lie in the space around the reference, so they take the outer
        // placement rather than `inBlock`.
        for (AcDbObjectIterator attributes = reference.attributeIterator(); !attributes.done();
             attributes.step())
            if (const AcDbEntity* attribute = attributes.entity())
                addEntity(*attribute, placement);
    }

    void addWindow(const AcDbSpatialFilter& clip, const Placement& inBlock) {
        const AcDbSpatialFilter::Definition& definition = clip.getDefinition();
        // Two points are enough, as they give the opposite corners of a rectangle.
        if (!definition.enabled || definition.points.size() < 2)
            return;
        // The inverse leads from the world into the space of the clip, where the polygon and the
        // depths are given.
        TextWindow window{(inBlock.toWorld * clip.clipSpaceToBlock()).inverse(), definition.polygon()};
        if (definition.clipsDepth()) {
            window.front = definition.frontClip;
            window.back = definition.backClip;
        }
        writer_.windows.push_back(std::move(window));
    }

    void addFigures(const AcDbProxyEntity& proxy, const Placement& placement) {
        for (const AcDbProxyEntity::Figure& figure : proxy.figures())
            for (const auto& part : figure.parts)
                addEntity(*part, placement.moved(figure.transform));
    }

    void addText(const AcDbEntity& entity, const Placement& placement) {
        // Text that comes from an exploded entity is placed on behalf of that entity, so its
        // letters get that link.
        const AcDbEntity& linked = exploded_ ? *exploded_ : entity;
        // A layer that is off keeps the entity's own lines out, but its pieces are still visited,
        // as they may lie on other layers.
        if (!isLayerOff(placement.layerId))
            for (const HiddenTextLine& line : CollectTextEntityLines(entity)) {
                writer_.placeLine(line, placement.toWorld, linked, placement.layerId);
                linkCarried_ = linkCarried_ || &linked == linkHolder_;
            }

        // The outermost entity stays in charge when a piece is exploded again.
        const ScopedValue whole(exploded_, exploded_ ? exploded_ : &entity);
        for (const std::unique_ptr<AcDbEntity>& piece : entity.explode())
            addEntity(*piece, placement);
    }

    // Relies on `plots` having accepted the layer before, which proves that it can be opened.
    static bool isLayerOff(AcDbObjectId layerId) {
        return AcSmartPtr<AcDbLayerTableRecord>(layerId)->isOff();
    }

    /// A layer that is only off still shows what a block on it has on other layers.
    bool plots(AcDbObjectId layerId) const {
        // Without a viewport, the state of the layer decides alone.
        return LayerPlots(layerId) && !(viewport_ && viewport_->isLayerFrozenInViewport(layerId));
    }

    bool hasBudget() {
        WorkBudget::spend(WorkBudget::kEntity);
        // The first call for an entity of the outermost block makes the count 1 and succeeds even
        // when the work budget is spent, so text directly in the view is still added. From 2 on a
        // spent budget ends the nesting, and so does a count above the limit, with one warning.
        if (++nestedCount_ <= limits::kMaxNestedEntities)
            return nestedCount_ == 1 || !WorkBudget::isSpent();
        warnOnce("blocks are nested too often for all their text to be made searchable");
        return false;
    }

    HiddenTextWriter& writer_;
    TextBearers& bearers_;
    AcSmartPtr<AcDbViewport> viewport_;
    AcDbObjectIdArray openBlocks_;
    std::size_t nestedCount_ = 0;
    const AcDbEntity* exploded_ = nullptr; ///< whose hyperlink the pieces share
    const bool withLinks_;
    const AcDbEntity* linkHolder_ = nullptr; ///< the innermost entity with a link of its own
    bool linkCarried_ = false;               ///< whether a letter carries that link
};

} // namespace

void AddHiddenText(const HiddenTextPage& target, const PlottedLayoutRecord& record) {
    const AcDbDatabase& database = *record.layoutId.database();
    TextBearers bearers(target.convertLinks);
    for (const auto& view : record.viewportContexts) {
        HiddenTextWriter writer(target, record, *view);
        // The sheet is walked through its layout block and other views through model space,
        // starting with no transform and with layer 0 standing for itself.
        TextWalk(writer, bearers, *view, target.convertLinks)
            .addBlock(view->isSheet() ? record.layoutBlockId : database.modelSpaceId(),
                      {{}, database.layerZero()});
    }
}

} // namespace sheetwright
