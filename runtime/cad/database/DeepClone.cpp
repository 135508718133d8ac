// Copying entities within one database.

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbIdMapping.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"

namespace sheetwright {

AcDbObjectId AcDbIdMapping::translate(AcDbObjectId source) const {
    if (!source)
        return source;
    // Indexes only the pairs added since the last call: with 3 indexed and 5 held, just the last
    // 2. A source assigned twice gets its later copy. Though const, this writes the index, so
    // calls must not overlap.
    for (; indexedCount_ < pairs_.size(); ++indexedCount_)
        index_[pairs_[indexedCount_].key] = pairs_[indexedCount_].value;
    const auto found = index_.find(source);
    return found == index_.end() ? source : found->second;
}

Acad::ErrorStatus AcDbDatabase::deepCloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId blockId,
                                                 AcDbIdMapping& mapping) {
    auto* block = objectOf<AcDbBlockTableRecord>(blockId);
    if (!block)
        return Acad::eInvalidInput;
    // The mapping may come with pairs from an earlier call; they help to translate references but
    // are not processed again.
    const std::size_t firstNewPair = mapping.pairs().size();
    for (const AcDbObjectId id : ids)
        if (const auto* source = objectOf<AcDbEntity>(id))
            mapping.assign(id, block->appendAcDbEntity(cloneOf(*source)));

    // A second pass, since an entity may refer to one copied after it, whose pair does not exist
    // during the first.
    for (const auto& [sourceId, copyId] : std::span(mapping.pairs()).subspan(firstNewPair)) {
        const AcDbObject& source = *objectOf(sourceId);
        AcDbObject& copy = *objectOf(copyId);
        // Takes the source's own original, so a copy of a copy points to the first object.
        copyId.stub()->original = source.originalId().stub();
        copy.translateIds(mapping);
        for (AcDbObjectReactor* reactor : source.reactors())
            reactor->copied(source, copy);
    }
    if (block->isLayout() && blockId != modelSpaceId_)
        for (const AcDbObjectId layerId : AcDbLayerTable::of(*this).recordIds())
            if (auto* layer = objectOf<AcDbLayerTableRecord>(layerId))
                layer->copyOverrides(mapping);
    return Acad::eOk;
}

} // namespace sheetwright
