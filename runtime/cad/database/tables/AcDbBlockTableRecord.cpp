/*
 * Keeps a block's entity list and derives from it the draw order and the box around the entities.
 * Both are computed on demand and cached: the order until the list or its sort table changes, the
 * box for one definition revision of the database. measured() and shownExtents() share one pass,
 * tallyOf(), and differ in how they sort entities into shown, hidden or left out.
 * noteContentChange() drops the box when the content changes.
 */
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

/// A viewport shows the model whatever its own layer, and a block reference its entities unless it is frozen.
bool showsOtherLayers(const AcDbEntity& entity) {
    const auto* layer = objectOf<AcDbLayerTableRecord>(entity.layerId());
    return entity.isA()->dxfName() == u"VIEWPORT" ||
           (entity.referencedBlockId() && layer && !layer->isFrozen());
}

/// Measures the entities one after another, or as if so where the workers measure runs of them ahead.
ExtentsTally tallyOf(std::span<const AcDbObjectId> ids, const ExtentsAhead::Sorter& sorter) {
    ExtentsTally tally;
    ExtentsAhead measuredAhead(ids, sorter);
    WorkAhead ahead(ids, AheadUse::Measuring, [&](std::size_t index) { return measuredAhead.comeTo(index); });
    for (std::size_t index = 0; index < ids.size();) {
        // A run measured ahead is added whole and the loop goes on at its end, so no entity is
        // counted twice.
        if (const ExtentsAhead::Run* run = measuredAhead.runAt(index)) {
            tally.add(run->tally);
            index = run->end;
            continue;
        }
        const auto* entity = objectOf<AcDbEntity>(ids[index]);
        if (const ExtentsBox box = entity ? sorter(ids[index], *entity) : ExtentsBox::None;
            box != ExtentsBox::None) {
            ahead.reach(index);
            const std::optional<AcDbExtents> extents = entity->geomExtents();
            tally.add(extents, entity->isEndless(), box);
        }
        ++index;
    }
    return tally;
}

ExtentsBox shownIfVisible(AcDbObjectId, const AcDbEntity& entity) {
    return entity.visibility() == AcDb::kVisible ? ExtentsBox::Shown : ExtentsBox::None;
}

} // namespace

RX_DEFINE_CLASS(AcDbBlockTableRecord, AcDbSymbolTableRecord, u"BLOCK_RECORD");

AcDbBlockTableRecord::Cache& AcDbBlockTableRecord::Cache::operator=(const Cache&) {
    // Zero marks the box as not measured, so the box fields need no clearing for boundsAtHand() to
    // pass them over.
    measuredAt = 0;
    drawOrder.clear();
    return *this;
}

AcDbObjectId AcDbBlockTableRecord::appendAcDbEntity(std::unique_ptr<AcDbEntity> entity, AcDbHandle handle) {
    SHEETWRIGHT_CHECK(database() && entity);
    willChange();
    // The object outlives the move of its pointer, so this reference stays good after the database
    // has taken ownership.
    AcDbEntity& appended = *entity;
    appended.setDatabaseDefaults(*database());
    entityIds_.push_back(database()->addAcDbObject(std::move(entity), objectId(), handle));
    // Comes after the adding, when the entity has its id and its place in the database.
    if (AcDbSubentityList* parts = appended.subentities())
        parts->follow(appended);
    return appended.objectId();
}

std::unique_ptr<AcDbBlockTableRecordIterator> AcDbBlockTableRecord::newIterator() const {
    return std::make_unique<AcDbBlockTableRecordIterator>(entityIds_);
}

void AcDbBlockTableRecord::setEntityIds(AcDbObjectIdArray ids) {
    change(entityIds_, std::move(ids));
    // Needed because a new list of the same length would pass the length check in drawOrder().
    cache_.drawOrder.clear();
    for (const AcDbObjectId id : entityIds_)
        database()->setOwner(id, objectId());
}

const AcDbObjectIdArray& AcDbBlockTableRecord::drawOrder() const {
    const AcDbSortentsTable* table = getSortentsTable();
    if (!table)
        return entityIds_;
    // Appending needs no explicit clearing: three cached ids against four entities lead to a new
    // sort. Changes that keep the length must clear the cache themselves.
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
    // A new block outside a database has revision 0 on both sides and answers with its empty
    // cache. At the depth limit the cache is returned without being marked, so the block can still
    // be measured later from a shallower level.
    if (cache_.measuredAt == revision || depth >= limits::kMaxMeasuredBlockDepth)
        return cache_;
    const ScopedValue deeper(depth, depth + 1);

    // Marked as done first, so that a block which contains itself finds itself empty.
    cache_.measuredAt = revision;
    cache_.extents.reset();
    cache_.isEndless = false;
    cache_.boundsAll = true;
    // shownIfVisible() never answers Hidden, so the shown box holds all that was measured,
    // whatever the layers.
    const ExtentsTally tally = tallyOf(entityIds_, shownIfVisible);
    cache_.extents = tally.shown.isValid() ? std::optional(tally.shown) : std::nullopt;
    cache_.isEndless = tally.isEndless;
    cache_.boundsAll = tally.boundsAll;
    return cache_;
}

std::optional<AcDbExtents> AcDbBlockTableRecord::boundsAtHand() const {
    // The test for zero keeps a block without a database, whose revision is 0 too, from passing as
    // measured.
    const bool isMeasured = cache_.measuredAt != 0 && cache_.measuredAt == currentRevision();
    return isMeasured && cache_.boundsAll ? cache_.extents : std::nullopt;
}

std::uint64_t AcDbBlockTableRecord::currentRevision() const {
    return database() ? database()->definitionRevision() : 0;
}

AcDbExtents AcDbBlockTableRecord::shownExtents(AcDbObjectId exceptId) const {
    const ExtentsTally tally =
        tallyOf(entityIds_, [this, exceptId](AcDbObjectId id, const AcDbEntity& entity) {
            // Invisible entities are left out altogether; visible ones on layers that do not count
            // go to the hidden box, which is returned only when nothing shown has a box.
            if (id == exceptId || shownIfVisible(id, entity) == ExtentsBox::None)
                return ExtentsBox::None;
            return database()->countsForExtents(entity.layerId()) || showsOtherLayers(entity)
                       ? ExtentsBox::Shown
                       : ExtentsBox::Hidden;
        });
    // Having looked at every entity, the pass has measured the block too.
    if (exceptId.isNull() && cache_.measuredAt != currentRevision()) {
        AcDbExtents box = tally.shown;
        box.addExt(tally.hidden);
        cache_.extents = box.isValid() ? std::optional(box) : std::nullopt;
        cache_.isEndless = tally.isEndless;
        cache_.boundsAll = tally.boundsAll;
        cache_.measuredAt = currentRevision();
    }
    return tally.shown.isValid() ? tally.shown : tally.hidden;
}

void AcDbBlockTableRecord::setExternalReference(std::u16string path, bool isOverlay) {
    change(pathName_, std::move(path));
    isOverlay_ = isOverlay;
    // From here on isFromExternalReference() is true, whatever the path.
    xrefStatus_ = AcDb::kXrfUnresolved;
}

void AcDbBlockTableRecord::noteContentChange() const {
    cache_.measuredAt = 0;
    // A layout's block drops only its own box, while a change to a definition is reported for the
    // whole database, since other blocks may show it. The drawing's extents go stale for
    // definitions and model space, but not for other layouts.
    if (!isLayout())
        database()->noteDefinitionChange();
    if (!isLayout() || objectId() == database()->modelSpaceId())
        database()->state().areExtentsStale = true;
}

} // namespace sheetwright
