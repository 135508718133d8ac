// A block: a list of entities, which is a definition that references show, a layout's space or an external
// reference.
#pragma once

#include "runtime/cad/database/AcDbEntity.h"
#include "runtime/cad/database/tables/AcDbSymbolTable.h"

#include <memory>
#include <optional>
#include <string>

namespace sheetwright {

class AcDbSortentsTable;

class AcDbBlockTableRecordIterator : public AcDbIdListIterator {
public:
    using AcDbIdListIterator::AcDbIdListIterator;

    AcDbObjectId getEntityId() const { return id(); }
};

class AcDbBlockTableRecord final : public AcDbSymbolTableRecord {
    RX_DECLARE_CLASS(AcDbBlockTableRecord);

public:
    /// The block must be in a database, which the entity and its sub-entities then enter.
    AcDbObjectId appendAcDbEntity(std::unique_ptr<AcDbEntity> entity, AcDbHandle handle = {});

    /// In block order, erased ones included: objectOf() gives null for those.
    const AcDbObjectIdArray& entityIds() const { return entityIds_; }
    std::unique_ptr<AcDbBlockTableRecordIterator> newIterator() const;

    /// Replaces the list by entities that are in the database already.
    void setEntityIds(AcDbObjectIdArray ids);

    /// The same entities in the order of drawing. The list is valid until the block changes.
    const AcDbObjectIdArray& drawOrder() const;

    /// Null when the entities are drawn in block order.
    AcDbSortentsTable* getSortentsTable() const;
    void setSortentsTable(AcDbObjectId tableId);

    /// The point of the block that a reference puts at its position.
    const AcGePoint3d& origin() const { return origin_; }
    void setOrigin(const AcGePoint3d& origin) { change(origin_, origin); }

    /// The box around the visible entities, in the block's own coordinates, kept until a block changes. None
    /// when there is nothing but rays and construction lines.
    std::optional<AcDbExtents> extents() const { return measured().extents; }
    bool holdsEndlessEntity() const { return measured().isEndless; }
    /// The same box if it is at hand without measuring the block and holds the box of every visible entity.
    std::optional<AcDbExtents> boundsAtHand() const;

    /// The box around those entities that have one and are going to be seen: what "zoom extents" shows.
    /// Asked about all the entities, it measures the block as well.
    AcDbExtents shownExtents(AcDbObjectId exceptId = {}) const;

    bool isLayout() const { return !layoutId_.isNull(); }
    AcDbObjectId getLayoutId() const { return layoutId_; }
    void setLayoutId(AcDbObjectId layoutId) { change(layoutId_, layoutId); }

    /// Makes the block an external reference that is not yet loaded.
    void setExternalReference(std::u16string path, bool isOverlay);
    bool isFromExternalReference() const { return xrefStatus_ != AcDb::kXrfNotAnXref; }
    bool isFromOverlayReference() const { return isOverlay_; }
    const std::u16string& pathName() const { return pathName_; }
    AcDb::XrefStatus xrefStatus() const { return xrefStatus_; }
    void setXrefStatus(AcDb::XrefStatus status) { change(xrefStatus_, status); }

    /// The database calls this when the block or one of its entities changes.
    void noteContentChange() const;

private:
    /// What is derived from the entities. It is never copied, so a block that was put back computes it anew.
    struct Cache {
        Cache() = default;
        Cache(const Cache&) {}
        Cache& operator=(const Cache&);

        std::optional<AcDbExtents> extents;
        bool isEndless = false;
        bool boundsAll = true; ///< no visible entity's box was too large for `extents`
        std::uint64_t measuredAt = 0;
        AcDbObjectIdArray drawOrder;
    };

    const Cache& measured() const;
    std::uint64_t currentRevision() const;

    AcDbObjectIdArray entityIds_;
    AcGePoint3d origin_;
    AcDbObjectId layoutId_;
    AcDbObjectId sortentsId_;
    std::u16string pathName_;
    AcDb::XrefStatus xrefStatus_ = AcDb::kXrfNotAnXref;
    bool isOverlay_ = false;
    mutable Cache cache_;
};

} // namespace sheetwright
