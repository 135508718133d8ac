// The draw order of a block. Entities are drawn in the order of their handles, and the table gives some of
// them another handle to be sorted by.
#pragma once

#include "runtime/cad/database/AcDbObject.h"

#include <vector>

namespace sheetwright {

class AcDbSortentsTable final : public AcDbObject {
    RX_DECLARE_CLASS(AcDbSortentsTable);

public:
    struct Entry {
        AcDbObjectId entityId;
        AcDbHandle sortHandle;
    };

    /// Fills a table that is in a database, and makes it the block's.
    void attach(AcDbObjectId blockId, std::vector<Entry> entries);
    AcDbObjectId blockId() const { return blockId_; }

    /// The block's entities that are not erased, the bottom one first.
    AcDbObjectIdArray getFullDrawOrder() const;

    AcDbObjectIdArray sorted(const AcDbObjectIdArray& entityIds) const;

private:
    AcDbObjectId blockId_;
    std::vector<Entry> entries_;
};

} // namespace sheetwright
