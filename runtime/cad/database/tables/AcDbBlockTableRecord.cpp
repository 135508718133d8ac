#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbSubentityList.h"
#include "runtime/cad/database/ExtentsAhead.h"
#include "runtime/cad/database/WorkAhead.h"
#include "runtime/cad/database/objects/AcDbSortentsTable.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"
#include "runtime/system/Check.h"
#include "runtime/system/Limits.h"
#include "runtime/system/ScopeExit.h"

namespace sheetwright {
namespace {

const AcDbEntity* visibleEntity(AcDbObjectId id) {
    const auto* entity = objectOf<AcDbEntity>(id);
    return entity && entity->visibility() == AcDb::kVisible ? entity : nullptr;
}

/// False when the entity's box is too large to be measured, and is left out.
bool addExtents(const std::optional<AcDbExtents>& extents, AcDbExtents& box) {
    if (!extents)
        return true;
    if (!extents->size().isFinite())
        return false;
    box.addExt(*extents);
    return true;
}

/// Of the entity at `index` of a loop that measures ahead and may have measured it.
bool addExtentsOf(const AcDbEntity& entity, std::size_t index, ExtentsAhead& measured, WorkAhead& ahead,
                  AcDbExtents& box) {
    if (const std::optional<AcDbExtents>* extents = measured.at(index))
        return addExtents(*extents, box);
    ahead.reach(index);
    return addExtents(entity.geomExtents(), box);
}

/// A viewport shows the model whatever its own layer, and a block reference its entities unless it is frozen.
bool showsOtherLayers(const AcDbEntity& entity) {
    const auto* layer = objectOf<AcDbLayerTableRecord>(entity.layerId());
    return entity.isA()->dxfName() == u"VIEWPORT" ||
           (entity.referencedBlockId() && layer && !layer->isFrozen());
}

} // namespace

RX_DEFINE_CLASS(AcDbBlockTableRecord, AcDbSymbolTableRecord, u"BLOCK_RECORD");

AcDbBlockTableRecord::Cache& AcDbBlockTableRecord::Cache::operator=(const Cache&) {
    measuredAt = 0;
    drawOrder.clear();
    return *this;
}

AcDbObjectId AcDbBlockTableRecord::appendAcDbEntity(std::unique_ptr<AcDbEntity> entity, AcDbHandle handle) {
    SHEETWRIGHT_CHECK(database() && entity);
    willChange();
    AcDbEntity& appended = *entity;
    appended.setDatabaseDefaults(*database());
    entityIds_.push_back(database()->addAcDbObject(std::move(entity), objectId(), handle));
    if (AcDbSubentityList* parts = appended.subentities())
        parts->follow(appended);
    return appended.objectId();
}

std::unique_ptr<AcDbBlockTableRecordIterator> AcDbBlockTableRecord::newIterator() const {
    return std::make_unique<AcDbBlockTableRecordIterator>(entityIds_);
}

void AcDbBlockTableRecord::setEntityIds(AcDbObjectIdArray ids) {
    change(entityIds_, std::move(ids));
    cache_.drawOrder.clear();
    for (const AcDbObjectId id : entityIds_)
        database()->setOwner(id, objectId());
}

const AcDbObjectIdArray& AcDbBlockTableRecord::drawOrder() const {
    const AcDbSortentsTable* table = getSortentsTable();
    if (!table)
        return entityIds_;
    if (cache_.drawOrder.size() != entityIds_.size())
        cache_.drawOrder = table->sorted(entityIds_);
    return cache_.drawOrder;
}

AcDbSortentsTable* AcDbBlockTableRecord::getSortentsTable() const {
    return objectOf<AcDbSortentsTable>(sortentsId_);
}

void AcDbBlockTableRecord::setSortentsTable(AcDbObjectId tableId) {
    change(sortentsId_, tableId);
    cache_.drawOrder.clear();
}

const AcDbBlockTableRecord::Cache& AcDbBlockTableRecord::measured() const {
    static int depth = 0;
    const std::uint64_t revision = currentRevision();
    if (cache_.measuredAt == revision || depth >= limits::kMaxMeasuredBlockDepth)
        return cache_;
    const ScopedValue deeper(depth, depth + 1);

    // Marked as done first, so that a block which contains itself finds itself empty.
    cache_.measuredAt = revision;
    cache_.extents.reset();
    cache_.isEndless = false;
    cache_.boundsAll = true;
    AcDbExtents box;
    WorkAhead ahead(entityIds_, AheadUse::Measuring);
    ExtentsAhead measuredAhead(entityIds_);
    for (std::size_t index = 0; index < entityIds_.size(); ++index) {
        if (const AcDbEntity* entity = visibleEntity(entityIds_[index])) {
            cache_.boundsAll &= addExtentsOf(*entity, index, measuredAhead, ahead, box);
            cache_.isEndless |= entity->isEndless();
        }
    }
    if (box.isValid())
        cache_.extents = box;
    return cache_;
}

std::optional<AcDbExtents> AcDbBlockTableRecord::boundsAtHand() const {
    const bool isMeasured = cache_.measuredAt != 0 && cache_.measuredAt == currentRevision();
    return isMeasured && cache_.boundsAll ? cache_.extents : std::nullopt;
}

std::uint64_t AcDbBlockTableRecord::currentRevision() const {
    return database() ? database()->definitionRevision() : 0;
}

AcDbExtents AcDbBlockTableRecord::shownExtents(AcDbObjectId exceptId) const {
    AcDbExtents shown;
    AcDbExtents hidden;
    bool boundsAll = true;
    bool isEndless = false;
    WorkAhead ahead(entityIds_, AheadUse::Measuring);
    ExtentsAhead measuredAhead(entityIds_);
    for (std::size_t index = 0; index < entityIds_.size(); ++index) {
        const AcDbObjectId id = entityIds_[index];
        if (const AcDbEntity* entity = id == exceptId ? nullptr : visibleEntity(id)) {
            const bool counts = database()->countsForExtents(entity->layerId()) || showsOtherLayers(*entity);
            boundsAll &= addExtentsOf(*entity, index, measuredAhead, ahead, counts ? shown : hidden);
            isEndless |= entity->isEndless();
        }
    }
    // Having looked at every entity, the pass has measured the block too.
    if (exceptId.isNull() && cache_.measuredAt != currentRevision()) {
        AcDbExtents box = shown;
        box.addExt(hidden);
        cache_.extents = box.isValid() ? std::optional(box) : std::nullopt;
        cache_.isEndless = isEndless;
        cache_.boundsAll = boundsAll;
        cache_.measuredAt = currentRevision();
    }
    return shown.isValid() ? shown : hidden;
}

void AcDbBlockTableRecord::setExternalReference(std::u16string path, bool isOverlay) {
    change(pathName_, std::move(path));
    isOverlay_ = isOverlay;
    xrefStatus_ = AcDb::kXrfUnresolved;
}

void AcDbBlockTableRecord::noteContentChange() const {
    cache_.measuredAt = 0;
    if (!isLayout())
        database()->noteDefinitionChange();
    if (!isLayout() || objectId() == database()->modelSpaceId())
        database()->state().areExtentsStale = true;
}

} // namespace sheetwright
