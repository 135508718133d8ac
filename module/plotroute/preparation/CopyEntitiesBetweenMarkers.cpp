/*
 * Rebuilds a selection as copies in drawing order, so that the markers plot exactly where the
 * layer changes. The copier decides for each entity whether to clone it whole, clone a placeholder
 * for it or take a reference apart into a new block. Each block being filled queues the ids to be
 * cloned and empties the queue before anything else is appended, which keeps the order. Nested
 * blocks share the contexts of the views, so a layer marked inside a block is also the current one
 * after it. The originals are hidden only when all copies are made.
 */
#include "module/plotroute/preparation/CopyEntitiesBetweenMarkers.h"

#include "module/platform/holders/AcDbSymbolTablePtr.h"
#include "module/plotroute/ConverterState.h"
#include "module/plotroute/markers/PlaceMarker.h"
#include "module/plotroute/preparation/Blocks.h"
#include "module/plotroute/preparation/CopyReactors.h"
#include "module/plotroute/preparation/ReferenceLayers.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbIdMapping.h"
#include "runtime/cad/database/objects/AcDbDictionary.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/entities/annotation/AcDbDimension.h"
#include "runtime/cad/entities/blocks/AcDbMInsertBlock.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "runtime/cad/entities/proxy/AcDbProxyEntity.h"
#include "runtime/cad/entities/text/AcDbAttribute.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Limits.h"
#include "runtime/system/WorkBudget.h"

#include <algorithm>

namespace sheetwright {
namespace {

// This is about freezing in the one viewport only. A context whose viewport cannot be opened hides
// nothing.
bool hides(const ViewportMarkerContext& context, AcDbObjectId layerId) {
    const AcSmartPtr<AcDbViewport> viewport = context.open();
    return viewport && viewport->isLayerFrozenInViewport(layerId);
}

/// A block that is being filled, and how it will be seen.
class MarkedBlock {
public:
    MarkedBlock(AcDbObjectId blockId, MarkerContexts contexts, AcDbObjectId inheritedLayerId,
                const AcGeMatrix3d& worldToBlock)
        : block_(blockId, AcDb::kForWrite), contexts_(std::move(contexts)),
          inheritedLayerId_(inheritedLayerId), worldToBlock_(worldToBlock) {}

    AcDbObjectId layerOf(const AcDbEntity& entity) const { return EffectiveLayer(entity, inheritedLayerId_); }
    // Gathers the pairs of every batch cloned into this block, but not those of blocks nested in
    // it.
    const AcDbIdMapping& mapping() const { return mapping_; }

    // Only queues the id. The copy appears with the next marker, the next added entity or a call
    // of finish.
    void addCopyOf(AcDbObjectId id) { waiting_.push_back(id); }

    void add(std::unique_ptr<AcDbEntity> entity) {
        // Without this the entity would land below copies that were asked for before it.
        finish();
        block_->appendAcDbEntity(std::move(entity));
    }

    void mark(MarkerCode code) {
        for (const ViewportMarkerContext* context : contexts_)
            place(*context, code);
    }

    /// Each view has its own last layer, since it misses the markers in references that it does not show.
    void markLayer(AcDbObjectId layerId) {
        // For layers A, B, A, a view that shows both gets three markers and the list A, B, A. A
        // view in which B is frozen gets one marker and the list A, since its last layer is still
        // A when A returns.
        for (ViewportMarkerContext* context : contexts_)
            if ((context->layerIds.empty() || context->layerIds.back() != layerId) &&
                !hides(*context, layerId)) {
                // The list must grow by exactly one id for each marker, because the page is split
                // by counting the markers against it.
                context->layerIds.push_back(layerId);
                place(*context, MarkerCode::Layer);
            }
    }

    /// Appends a reference to a new, empty block, and gives that block.
    MarkedBlock addBlockShownBy(std::unique_ptr<AcDbBlockReference> reference) {
        const AcDbSymbolTablePtr<AcDbBlockTable> blocks(block_->database(), AcDb::kForWrite);
        auto block = std::make_unique<AcDbBlockTableRecord>();
        block->setName(UniqueRecordName(*blocks));
        // The new block takes over the origin, or the reference would show its content shifted. A
        // reference that has no block yet leaves the origin as it is.
        if (const AcSmartPtr<AcDbBlockTableRecord> source(reference->blockTableRecord()); source)
            block->setOrigin(source->origin());
        reference->setBlockTableRecord(blocks->add(std::move(block)));

        const AcDbObjectId layerId = layerOf(*reference);
        MarkerContexts showing = contexts_;
        // A view that does not show the reference would never plot the markers inside it, so its
        // list must not learn their layers.
        std::erase_if(showing,
                      [&](const ViewportMarkerContext* context) { return hides(*context, layerId); });
        // Markers are placed by world position, so the inner matrix first goes from the world to
        // this block and then undoes the reference. If the reference only shifts by (10,0) within
        // an identity block, the world point (3,0) becomes (-7,0) inside. The transform must
        // therefore be invertible.
        MarkedBlock inner(reference->blockTableRecord(), std::move(showing), layerId,
                          reference->blockTransform().inverse() * worldToBlock_);
        // The reference is handed over here, so everything that reads it comes before.
        add(std::move(reference));
        return inner;
    }

    /// Makes the copies that are still waiting.
    void finish() {
        if (!waiting_.empty())
            block_->database()->deepCloneObjects(waiting_, block_->objectId(), mapping_);
        waiting_.clear();
    }

private:
    void place(const ViewportMarkerContext& context, MarkerCode code) {
        // The copies waiting so far belong before the marker.
        finish();
        PlaceMarker(context, *block_, code, worldToBlock_);
    }

    AcSmartPtr<AcDbBlockTableRecord> block_;
    MarkerContexts contexts_;
    AcDbObjectId inheritedLayerId_;
    AcGeMatrix3d worldToBlock_;
    AcDbObjectIdArray waiting_;
    AcDbIdMapping mapping_;
};

/// The copy of a dimension must not follow the geometry that the original measures.
void dissociate(AcDbDimension& dimension) {
    // This changes the original before it is cloned, so that the clone does not inherit the
    // association.
    if (const AcSmartPtr<AcDbDictionary> extensions(dimension.extensionDictionary(), AcDb::kForWrite);
        extensions) {
        extensions->remove(u"ACAD_DIMASSOC");
        dimension.releaseExtensionDictionary();
    }
}

// Serves one selection: the lists of expanded references and proxies and the budget are not meant
// for a second one.
class Copier {
public:
    explicit Copier(AcDbObjectId hiddenLayerId) : hiddenLayerId_(hiddenLayerId) {}

    void copySelection(const AcDbObjectIdArray& selection, MarkedBlock& target) {
        target.mark(MarkerCode::Start);
        // The topmost entity comes first in the selection but has to be appended last, so the walk
        // goes backwards.
        for (auto id = selection.rbegin(); id != selection.rend(); ++id)
            if (const AcSmartPtr<AcDbEntity> entity(*id, AcDb::kForWrite); entity)
                copySelected(*entity, target);
        // Placing this marker also makes the last waiting copies, which completes the mapping read
        // below. That takes at least one context.
        target.mark(MarkerCode::End);

        // Hiding has to wait until now, since a queued entity is cloned later and its copy would
        // take over the hidden layer. Entities inside expanded blocks are not in this mapping and
        // keep their layers.
        for (const AcDbIdPair& pair : target.mapping().pairs())
            hide(pair.key);
        // Expanded references were never cloned, so the mapping does not know them.
        for (const AcDbObjectId id : expandedIds_)
            hide(id);
        // Comes last because the proxies can only take the place of copies that exist.
        proxies_.putProxiesInPlace(hiddenLayerId_);
    }

private:
    void hide(AcDbObjectId id) const {
        AcSmartPtr<AcDbEntity>(id, AcDb::kForWrite)->setLayer(hiddenLayerId_);
    }

    void copySelected(AcDbEntity& entity, MarkedBlock& target) {
        if (!LayerPlots(entity.layerId())) {
            // A viewport shows the model even from such a layer.
            if (AcDbViewport::cast(&entity))
                target.addCopyOf(entity.objectId());
        } else if (AcDbProxyEntity::cast(&entity)) {
            target.markLayer(entity.layerId());
            target.addCopyOf(proxies_.addPlaceholderFor(entity));
        } else if (!copyEntity(entity, target)) {
            expandedIds_.push_back(entity.objectId());
        }
    }

    /// False when the entity was taken apart instead of being copied.
    bool copyEntity(AcDbEntity& entity, MarkedBlock& target) {
        std::optional<AcDbObjectId> layerId = target.layerOf(entity);
        if (const auto* reference = AcDbBlockReference::cast(&entity)) {
            // A reference whose content lies on one layer is copied whole under that layer. With
            // content on two layers it is expanded, and if that is refused, it is copied under its
            // own layer.
            const std::optional<AcDbObjectId> sole = layers_.soleLayerOf(*reference, *layerId);
            if (!sole && canExpand(*reference)) {
                expand(*reference, target);
                return false;
            }
            layerId = sole.value_or(*layerId);
        } else if (auto* dimension = AcDbDimension::cast(&entity)) {
            dissociate(*dimension);
        }
        target.markLayer(*layerId);
        target.addCopyOf(entity.objectId());
        return true;
    }

    // A yes is also paid for from the budget, so ask only once for each reference that is about to
    // be expanded.
    bool canExpand(const AcDbBlockReference& reference) {
        const AcSmartPtr<AcDbBlockTableRecord> block(reference.blockTableRecord());
        // A singular transform has no inverse for placing markers, and a block that is already
        // being walked would lead into itself without end.
        if (!block || reference.blockTransform().isSingular() ||
            std::ranges::count(openBlocks_, block->objectId()) > 0)
            return false;
        const auto* grid = AcDbMInsertBlock::cast(&reference);
        // The factor 1.0 makes the product a double, so a huge grid cannot overflow an int.
        const double cells = grid ? 1.0 * grid->rows() * grid->columns() : 1;
        // Each cell pays for its entities and for a block of its own: a grid of 2 by 5 over a
        // block of 30 entities costs 10 * (30 + kCopiesWorthOneBlock).
        const double cost =
            cells * static_cast<double>(block->entityIds().size() + limits::kCopiesWorthOneBlock);
        // A refused reference costs nothing, so a smaller one that comes later may still fit.
        if (openBlocks_.size() >= limits::kMaxExpandedBlockDepth || cost > budget_) {
            warnAbout(reference.objectId().stub(),
                      "block too large to be split by layer is plotted on the layer of its reference");
            return false;
        }
        budget_ -= cost;
        WorkBudget::spend(WorkBudget::kEntity * cost);
        return true;
    }

    void expand(const AcDbBlockReference& reference, MarkedBlock& target) {
        if (const auto* grid = AcDbMInsertBlock::cast(&reference)) {
            // The cells are ordinary references, so this call goes only one level deeper. Each
            // cell gets a new block.
            for (const auto& cell : ExplodeMInsertToBlockReferences(*grid))
                expand(*cell, target);
            return;
        }
        // The attributes come second, so they lie above the content of the block.
        expandBlock(reference, target);
        expandAttributes(reference, target);
    }

    void expandBlock(const AcDbBlockReference& reference, MarkedBlock& target) {
        const AcSmartPtr<AcDbBlockTableRecord> source(reference.blockTableRecord());
        MarkedBlock copy = target.addBlockShownBy(PlainReferenceLike(reference));
        // Stays listed while the content is walked, as the guard against recursion and the measure
        // of depth.
        openBlocks_.push_back(source->objectId());
        for (const AcDbObjectId id : AcDbObjectIdArray(source->drawOrder())) {
            const AcSmartPtr<AcDbEntity> entity(id, AcDb::kForWrite);
            if (entity && entity->visibility() == AcDb::kVisible && LayerPlots(copy.layerOf(*entity)))
                copyEntity(*entity, copy);
        }
        openBlocks_.pop_back();
        // An inner block gets no end marker, so nothing else would make its last waiting copies.
        copy.finish();
    }

    /// Attributes do not share the block's transform, only what its reference passes down. So they get a
    /// block of their own, shown as it is.
    static void expandAttributes(const AcDbBlockReference& reference, MarkedBlock& target) {
        AcDbObjectIterator attributes = reference.attributeIterator();
        if (attributes.done())
            return;
        auto holder = std::make_unique<AcDbBlockReference>();
        holder->setPropertiesFrom(reference);
        MarkedBlock copy = target.addBlockShownBy(std::move(holder));
        for (; !attributes.done(); attributes.step()) {
            const auto* attribute = AcDbAttribute::cast(attributes.entity());
            if (attribute && !attribute->isInvisible() && LayerPlots(copy.layerOf(*attribute))) {
                copy.markLayer(copy.layerOf(*attribute));
                copy.add(cloneOf(*attribute));
            }
        }
    }

    AcDbObjectId hiddenLayerId_;
    ReferenceLayers layers_;
    PDFConverter::AcDbProxyObjectReactor proxies_;
    AcDbObjectIdArray expandedIds_;
    AcDbObjectIdArray openBlocks_;
    // Counted in entities, and shared by all references of the selection at every depth.
    double budget_ =
        std::min(limits::kMaxExpandedEntities, WorkBudget::shareOfPattern() / WorkBudget::kEntity);
};

} // namespace

void CopyEntitiesBetweenMarkers(const ConverterState& state, const AcDbObjectIdArray& selection,
                                AcDbObjectId blockId, const MarkerContexts& contexts) {
    // The outermost block is a space of its own, so its coordinates are those of the world, and
    // layer zero stands in for the layer of a reference.
    MarkedBlock target(blockId, contexts, blockId.database()->layerZero(), AcGeMatrix3d::kIdentity);
    Copier(state.hiddenLayerId).copySelection(selection, target);
}

} // namespace sheetwright
