/*
 * Opens a layer record at its first lookup, copies what drawing needs from it into a map, and
 * answers from the map after that. The latest entry is also kept as a pointer, so a run of
 * entities on one layer skips the hash lookup. The values depend on the viewport and on the
 * session's layer selection, so the cache must be cleared before either changes.
 */
#include "module/capture/traits/LayerCache.h"

#include "module/capture/PdfGiContext.h"
#include "module/capture/content/ContentWriter.h"
#include "module/conversion/PDFCreator.h"
#include "module/platform/holders/AcSmartPtr.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"

namespace sheetwright {
namespace {

bool hidesBlocks(const AcDbLayerTableRecord& layer) {
    return layer.isFrozen() || !layer.isPlottable();
}

ResolvedLayer resolve(const AcDbLayerTableRecord& layer, AcDbObjectId viewportId) {
    const PDFCreator& conversion = GetConversionSession();
    return {.look = {.color = layer.color(viewportId),
                     .lineWeight = layer.lineWeight(viewportId),
                     .linetypeId = layer.linetypeObjectId(viewportId),
                     .plotStyleNameId = layer.plotStyleNameId(viewportId),
                     .alpha = layer.transparency(viewportId).alpha()},
            .drawsEntities = IsLayerDrawn(conversion, layer, false),
            .drawsBlockReferences = IsLayerDrawn(conversion, layer, true),
            .governsBlockContents = hidesBlocks(layer)};
}

} // namespace

void LayerCache::lookUp(AcDbObjectId layerId) {
    const auto [entry, isNew] = layers_.try_emplace(layerId);
    if (isNew) {
        AcSmartPtr<AcDbLayerTableRecord> layer(layerId);
        // If layer 0 does not open either, the entry keeps the defaults of its struct, with which
        // everything is drawn.
        if (!layer)
            layer.open(context_.database()->layerZero());
        if (layer)
            entry->second = resolve(*layer, context_.viewportId);
        // This goes by the id that was asked for, even where the values are those of layer 0.
        entry->second.groups = FindLayerGroups(layerId);
    }
    recentId_ = layerId;
    // Pointers to the elements of an unordered_map survive a rehash, so this one holds until the
    // map is cleared.
    recent_ = &entry->second;
}

void LayerCache::clear() {
    layers_.clear();
    // It would dangle otherwise. The lookup tests the pointer before the id, so the old id may
    // stay.
    recent_ = nullptr;
}

bool IsLayerDrawn(const PDFCreator& conversion, const AcDbLayerTableRecord& layer, bool isBlockReference) {
    // This is tested before the selection, so a chosen layer that is frozen in the viewport stays
    // hidden.
    if (conversion.currentViewport && conversion.currentViewport->isLayerFrozenInViewport(layer.objectId()))
        return false;
    // What was chosen is drawn, and nothing else, whatever state the layer is in.
    if (conversion.useLayerSelection)
        return conversion.selectedLayers.contains(layer.objectId());
    // A block reference on a layer that is off still shows what its block holds on other layers.
    return (isBlockReference || !layer.isOff()) && !hidesBlocks(layer);
}

} // namespace sheetwright
