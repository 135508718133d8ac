/*
 * Picks the layouts that can become pages, sorts them by their tabs, and turns them into records
 * for the dialog. The layout dictionary is the source for both the list and the lookup by name.
 */
#include "module/conversion/settings/LayoutList.h"

#include "module/conversion/pages/LayoutHelpers.h"
#include "module/platform/holders/AcSharedPtr.h"
#include "module/platform/holders/AcSmartPtr.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/objects/AcDbDictionary.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"

#include <map>

namespace sheetwright {
namespace {

constexpr int kModelTabOrder = 0;

// Asks only whether the block's iterator has a first element, so a large layout costs no more than
// a small one. A layout without a block counts as empty.
bool layoutHasEntities(const AcDbLayout& layout) {
    const AcSmartPtr<AcDbBlockTableRecord> block(layout.getBlockTableRecordId());
    return block && !block->newIterator()->done();
}

} // namespace

AcDbObjectIdArray CollectLayoutsInTabOrder(const AcDbDatabase& database, ModelLayout model) {
    // The dictionary is not in tab order; the map's keys do the sorting. Paper tabs met as 2, 1, 3
    // come out as 1, 2, 3.
    std::map<int, AcDbObjectId> byTabOrder;
    const AcSmartPtr<AcDbDictionary> dictionary(database.layoutDictionaryId());
    for (const CountedIterator<AcDbDictionaryIterator> entry(*dictionary); !entry->done(); entry->next()) {
        const AcSmartPtr<AcDbLayout> layout(entry->objectId());
        // The model is judged by the caller's choice alone and so is kept even when it is empty.
        // Only paper layouts are tested for entities.
        if (layout && (layout->getTabOrder() == kModelTabOrder ? model == ModelLayout::Include
                                                               : layoutHasEntities(*layout)))
            byTabOrder[layout->getTabOrder()] = entry->objectId();
    }
    AcDbObjectIdArray ids;
    for (const auto& [order, id] : byTabOrder)
        ids.push_back(id);
    return ids;
}

std::vector<LayoutRecord> BuildLayoutRecords(const AcDbDatabase& database) {
    std::vector<LayoutRecord> records;
    for (const AcDbObjectId id : CollectLayoutsInTabOrder(database, ModelLayout::Include))
        records.push_back({.name = LayoutName(id), .title = LayoutName(id)});
    return records;
}

AcDbObjectId LayoutIdByName(const AcDbDatabase& database, std::u16string_view name) {
    return dictionaryEntry(database.layoutDictionaryId(), name);
}

} // namespace sheetwright
