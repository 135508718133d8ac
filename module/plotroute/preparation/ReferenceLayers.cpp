/*
 * Sums up, block by block, which plotting layers the contents lie on, and from that decides
 * whether a reference keeps to a single layer. Each block is summed up once, with layer 0 left
 * open, so that the result can serve references on different layers. Adding a block to what
 * contains it puts the reference's layer in the open place.
 */
#include "module/plotroute/preparation/ReferenceLayers.h"

#include "module/platform/holders/AcSmartPtr.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"
#include "runtime/cad/entities/blocks/AcDbBlockReference.h"
#include "runtime/cad/graphics/AcGiClipBoundary.h"
#include "runtime/system/Limits.h"

namespace sheetwright {
namespace {

bool isLayerZero(AcDbObjectId layerId) {
    // A null id has no database to ask, so it is tested first and counts as layer 0.
    return !layerId || layerId == layerId.database()->layerZero();
}

} // namespace

bool LayerPlots(AcDbObjectId layerId) {
    const AcSmartPtr<AcDbLayerTableRecord> layer(layerId);
    // Does not ask whether the layer is off; such a layer still counts as plotting here.
    return layer && layer->isPlottable() && !layer->isFrozen();
}

AcDbObjectId EffectiveLayer(const AcDbEntity& entity, AcDbObjectId inheritedLayerId) {
    return isLayerZero(entity.layerId()) ? inheritedLayerId : entity.layerId();
}

void ReferenceLayers::Layers::add(AcDbObjectId layerId) {
    if (isLayerZero(layerId)) {
        inherits = true;
    } else if (layerId != own && LayerPlots(layerId)) {
        // `own` keeps just the latest layer; the flag remembers that there was a different one
        // before.
        hasSeveralOwn |= !own.isNull();
        own = layerId;
    }
}

void ReferenceLayers::Layers::add(const Layers& inner, AcDbObjectId inheritedLayerId) {
    // For a block with lines on layer 0 and on WALLS, a reference on DOORS adds DOORS and WALLS,
    // which makes several. A reference on WALLS adds the same layer twice and still has one.
    if (inner.inherits)
        add(inheritedLayerId);
    if (inner.own)
        add(inner.own);
    hasSeveralOwn |= inner.hasSeveralOwn;
}

void ReferenceLayers::addEntity(Layers& layers, const AcDbEntity& entity, AcDbObjectId layerId, int depth) {
    const AcDbBlockReference* reference = AcDbBlockReference::cast(&entity);
    if (!reference || reference->clipBoundary())
        return layers.add(layerId);
    layers.add(layersOfBlock(reference->blockTableRecord(), depth + 1), layerId);
    for (AcDbObjectIterator attributes = reference->attributeIterator(); !attributes.done();
         attributes.step())
        layers.add(EffectiveLayer(*attributes.entity(), layerId));
}

ReferenceLayers::Layers ReferenceLayers::layersOfBlock(AcDbObjectId blockId, int depth) {
    // Entered before it is known, so that a block which contains itself adds nothing to itself.
    const auto [known, isNew] = blocks_.try_emplace(blockId);
    const AcSmartPtr<AcDbBlockTableRecord> block(blockId);
    if (!isNew || !block || depth > limits::kMaxExpandedBlockDepth)
        return known->second;
    Layers layers;
    for (const AcDbObjectId id : block->entityIds())
        if (const AcSmartPtr<AcDbEntity> entity(id); entity)
            addEntity(layers, *entity, entity->layerId(), depth);
    // Looked up anew, since nested blocks may have grown the map and made the iterator `known`
    // invalid.
    return blocks_[blockId] = layers;
}

std::optional<AcDbObjectId> ReferenceLayers::soleLayerOf(const AcDbBlockReference& reference,
                                                         AcDbObjectId layerId) {
    Layers layers;
    addEntity(layers, reference, layerId, 0);
    // Something that inherits next to a layer of its own also makes two.
    if (layers.hasSeveralOwn || (layers.inherits && layers.own))
        return std::nullopt;
    return layers.own ? layers.own : layerId;
}

} // namespace sheetwright
