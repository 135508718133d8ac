/*
 * Works out a block's draw order from sort handles. attach() stores the entries and links the
 * table to its block; the block's drawOrder() then calls sorted() and caches the result, and
 * getFullDrawOrder() reads it back through the block.
 */
#include "runtime/cad/database/objects/AcDbSortentsTable.h"

#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace sheetwright {

RX_DEFINE_CLASS(AcDbSortentsTable, AcDbObject, u"SORTENTSTABLE");

void AcDbSortentsTable::attach(AcDbObjectId blockId, std::vector<Entry> entries) {
    change(entries_, std::move(entries));
    blockId_ = blockId;
    // Linking also clears the block's cached order, so new entries take effect even if the block
    // had this table before.
    if (auto* block = objectOf<AcDbBlockTableRecord>(blockId))
        block->setSortentsTable(objectId());
}

AcDbObjectIdArray AcDbSortentsTable::getFullDrawOrder() const {
    const auto* block = objectOf<AcDbBlockTableRecord>(blockId_);
    // A copy, because the block's own list must keep its erased ids: its cache is checked by
    // length.
    AcDbObjectIdArray order = block ? block->drawOrder() : AcDbObjectIdArray();
    std::erase_if(order, [](AcDbObjectId id) { return id.isErased(); });
    return order;
}

AcDbObjectIdArray AcDbSortentsTable::sorted(const AcDbObjectIdArray& entityIds) const {
    std::unordered_map<AcDbObjectId, AcDbHandle> sortHandles;
    for (const Entry& entry : entries_)
        sortHandles[entry.entityId] = entry.sortHandle;

    // An entity without a handle is new, and comes last.
    constexpr AcDbHandle kLast(std::numeric_limits<std::uint64_t>::max());
    std::vector<Entry> keyed;
    keyed.reserve(entityIds.size());
    for (const AcDbObjectId id : entityIds) {
        const auto listed = sortHandles.find(id);
        const bool isListed = listed != sortHandles.end() && !listed->second.isNull();
        const AcDbHandle handle = isListed ? listed->second : id.stub()->handle;
        keyed.push_back({id, handle.isNull() ? kLast : handle});
    }
    // Equal handles keep block order. With entities 10, 11 and 12, and 12 given sort handle 10,
    // the result is 10, 12, 11.
    std::ranges::stable_sort(keyed, {}, &Entry::sortHandle);

    AcDbObjectIdArray order(keyed.size());
    std::ranges::transform(keyed, order.begin(), &Entry::entityId);
    return order;
}

} // namespace sheetwright
