/*
 * Builds the layer data for the conversion dialog: a record for each layer, the predefined sets
 * and the default groups. The sets refer to layers by position, so records and sets both start
 * from `listedLayers` and must be built from the same, unchanged layer table.
 */
#include "module/conversion/settings/LayerLists.h"

#include "module/platform/holders/AcDbSymbolTablePtr.h"
#include "module/platform/holders/AcSharedPtr.h"
#include "module/platform/ui/IUiStrings.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbSymbolUtilities.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"

#include <functional>
#include <unordered_set>

namespace sheetwright {
namespace {

using Layer = AcDbLayerTableRecord;

// A set's name in the user interface, and the test that a layer must pass to belong to it.
struct LayerSetDefinition {
    TextId name;
    std::function<bool(const Layer&)> holds;
};

AcDbObjectIdArray listedLayers(const AcDbDatabase& database) {
    const AcDbObjectId defpoints = AcDbSymbolUtilities::layerDefpointsId(database);
    const AcDbSymbolTablePtr<AcDbLayerTable> table(&database);
    AcDbObjectIdArray ids;
    for (const CountedIterator<AcDbLayerTableIterator> layer(*table); !layer->done(); layer->step())
        if (layer->getRecordId() != defpoints)
            ids.push_back(layer->getRecordId());
    return ids;
}

// `purge` strikes from the array the layers that are still referred to, so those left are unused.
// The array is taken by value because the caller's copy must stay whole for its positions to hold.
std::unordered_set<AcDbObjectId> unusedAmong(AcDbObjectIdArray layerIds, const AcDbDatabase& database) {
    database.purge(layerIds);
    return {layerIds.begin(), layerIds.end()};
}

} // namespace

std::vector<LayerRecord> BuildLayerRecords(const AcDbDatabase& database) {
    std::vector<LayerRecord> records;
    for (const AcDbObjectId id : listedLayers(database)) {
        const AcSmartPtr<Layer> layer(id);
        // The drawing stores "off" while the record stores "on", so that state is inverted. A
        // thawed layer that is on but does not plot gets `kOn` alone.
        records.push_back({.name = layer->getName(),
                           .flags = (layer->isFrozen() ? LayerRecord::kFrozen : 0) |
                                    (layer->isOff() ? 0 : LayerRecord::kOn) |
                                    (layer->isPlottable() ? LayerRecord::kPlottable : 0)});
    }
    return records;
}

std::vector<LayoutLayersRecord> MakePredefinedLayerSets(const AcDbDatabase& database,
                                                        const IUiStrings& strings) {
    const AcDbObjectIdArray ids = listedLayers(database);
    const auto unused = unusedAmong(ids, database);
    // The sets come out in the order of this array. The first test refers to `unused` in place, so
    // the definitions must not outlive this function.
    const LayerSetDefinition definitions[] = {
        {TextId::LayersInUse, [&](const Layer& layer) { return !unused.contains(layer.objectId()); }},
        {TextId::LayersOn, std::not_fn(&Layer::isOff)},
        {TextId::LayersPlottable, &Layer::isPlottable},
        {TextId::LayersOfReferences, &Layer::isDependent},
        {TextId::AllLayers, [](const Layer&) { return true; }},
        {TextId::LayersFrozen, &Layer::isFrozen},
    };

    std::vector<LayoutLayersRecord> sets;
    for (const LayerSetDefinition& definition : definitions) {
        LayoutLayersRecord& set =
            sets.emplace_back(LayoutLayersRecord{.name = strings.text(definition.name)});
        // If the second of three listed layers is the only frozen one, the frozen set holds 1 and
        // then the end mark.
        for (std::size_t position = 0; position < ids.size(); ++position)
            if (definition.holds(*AcSmartPtr<Layer>(ids[position])))
                set.members.push_back(static_cast<std::int32_t>(position));
        // Every set is closed by this mark, so one without layers holds the mark alone.
        set.members.push_back(LayoutLayersRecord::kEndOfMembers);
    }
    return sets;
}

LayerSettings MakeDefaultLayerSettings(const std::vector<LayerRecord>& layers) {
    LayerSettings settings;
    for (const LayerRecord& layer : layers)
        settings.push_back({.name = layer.name, .pdfName = layer.name});
    return settings;
}

} // namespace sheetwright
