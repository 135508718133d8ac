/*
 * Builds a drawing in memory with its tables and standard records, and answers questions about its
 * layouts, units, unused layers and extents. Objects enter one store through addAcDbObject(), and
 * are known from then on by ids that point to their stubs in that store. The order of construction
 * matters: the store and the transaction manager must exist before the first table is added, and
 * the tables before their records. The extents are computed on demand and cached in the state,
 * where includeInExtents() can mark them stale and updateExt() then drops them.
 */
#include "runtime/cad/database/AcDbDatabase.h"

#include "runtime/cad/database/AcDbDatabaseSummaryInfo.h"
#include "runtime/cad/database/AcDbSubentityList.h"
#include "runtime/cad/database/AcDbSymbolUtilities.h"
#include "runtime/cad/database/AcTransactionManager.h"
#include "runtime/cad/database/ObjectStore.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/objects/AcDbDictionary.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/database/tables/AcDbDimStyleTableRecord.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"
#include "runtime/cad/database/tables/AcDbLinetypeTableRecord.h"
#include "runtime/cad/database/tables/AcDbTextStyleTableRecord.h"
#include "runtime/cad/database/tables/AcDbViewTableRecord.h"

#include <algorithm>
#include <unordered_set>

namespace sheetwright {
namespace {

template <class Record>
AcDbObjectId addRecord(AcDbObjectId tableId, std::u16string_view name) {
    return objectOf<AcDbSymbolTable>(tableId)->getOrAdd<Record>(name).objectId();
}

// Returns the wanted name unchanged if it is free. Otherwise it counts up from the number of
// entries: with three entries, a taken "Plan" becomes "Plan 3", or "Plan 4" if that is taken too,
// and an empty name becomes "Layout3".
std::u16string freeLayoutName(const AcDbDictionary& layouts, const std::u16string& wanted) {
    std::u16string name = wanted;
    for (std::size_t number = layouts.entries().size(); name.empty() || layouts.has(name); ++number)
        name = (wanted.empty() ? u"Layout" : wanted + u' ') + fromUtf8(std::to_string(number));
    return name;
}

// Falls back on the limits in the header while there is no paper layout.
AcDbExtents2d paperLimitsOf(const AcDbDatabase& database) {
    const auto* layout = objectOf<AcDbLayout>(database.paperLayoutId());
    return layout ? layout->getLimits() : AcDbExtents2d(database.limmin(), database.limmax());
}

} // namespace

AcDbExtents withArea(AcDbExtents box) {
    constexpr double kLeastProportion = 0.01;
    // An invalid box becomes a point at the origin, which then grows to a square of one unit
    // around it.
    if (!box.isValid())
        box = {AcGePoint3d::kOrigin, AcGePoint3d::kOrigin};
    const AcGeVector3d size = box.size();
    // Elevations do not count: a single wild one is common, and cannot be seen in plan.
    const AcGeVector2d plan(size.x, size.y);
    const double least = plan.isZeroLength() ? 1.0 : plan.length() * kLeastProportion;
    const AcGeVector3d growth{std::max(least - size.x, 0.0) / 2, std::max(least - size.y, 0.0) / 2, 0.0};
    return {box.minPoint() - growth, box.maxPoint() + growth};
}

AcDbDatabase::AcDbDatabase()
    : objects_(std::make_unique<ObjectStore>(*this)),
      transactions_(std::make_unique<AcTransactionManager>(*this)),
      summaryInfo_(std::make_unique<AcDbDatabaseSummaryInfo>()) {
    blockTableId_ = addAcDbObject(std::make_unique<AcDbBlockTable>());
    layerTableId_ = addAcDbObject(std::make_unique<AcDbLayerTable>());
    linetypeTableId_ = addAcDbObject(std::make_unique<AcDbLinetypeTable>());
    textStyleTableId_ = addAcDbObject(std::make_unique<AcDbTextStyleTable>());
    dimStyleTableId_ = addAcDbObject(std::make_unique<AcDbDimStyleTable>());
    viewTableId_ = addAcDbObject(std::make_unique<AcDbViewTable>());
    viewportTableId_ = addAcDbObject(std::make_unique<AcDbViewportTable>());
    namedObjectsId_ = addAcDbObject(std::make_unique<AcDbDictionary>());
    addStandardObjects();
}

AcDbDatabase::~AcDbDatabase() = default;

void AcDbDatabase::addStandardObjects() {
    using namespace AcDbSymbolUtilities;
    // This dictionary has to be there before addLayout() is called, which uses it without a check.
    layoutDictionaryId_ =
        objectOf<AcDbDictionary>(namedObjectsId_)->setAt(u"ACAD_LAYOUT", std::make_unique<AcDbDictionary>());
    byBlockLinetype_ = addRecord<AcDbLinetypeTableRecord>(linetypeTableId_, u"ByBlock");
    byLayerLinetype_ = addRecord<AcDbLinetypeTableRecord>(linetypeTableId_, u"ByLayer");
    continuousLinetype_ = addRecord<AcDbLinetypeTableRecord>(linetypeTableId_, u"Continuous");
    layerZero_ = addRecord<AcDbLayerTableRecord>(layerTableId_, kLayerZeroName);
    standardTextStyle_ = addRecord<AcDbTextStyleTableRecord>(textStyleTableId_, kStandardName);
    standardDimStyle_ = addRecord<AcDbDimStyleTableRecord>(dimStyleTableId_, kStandardName);
    modelSpaceId_ = addRecord<AcDbBlockTableRecord>(blockTableId_, kModelSpaceName);
    paperSpaceId_ = addRecord<AcDbBlockTableRecord>(blockTableId_, kPaperSpaceName);
    activeViewId_ = addRecord<AcDbViewportTableRecord>(viewportTableId_, kActiveViewportName);
    objectOf<AcDbTextStyleTableRecord>(standardTextStyle_)->setFileName(u"txt");
    // Possible only now that layer 0 has its id.
    setClayer(layerZero_);
}

AcDbObjectId AcDbDatabase::addAcDbObject(std::unique_ptr<AcDbObject> object, AcDbObjectId ownerId,
                                         AcDbHandle handle) {
    AcDbStub& stub = objects_->add(std::move(object), ownerId.stub(), handle);
    // An object put straight into the store would go unnoticed by the transaction manager, so
    // additions should come through here.
    transactions_->recordAppend(stub);
    return AcDbObjectId(&stub);
}

AcDbObjectId AcDbDatabase::getAcDbObjectId(AcDbHandle handle, bool createIfNotFound) {
    // No id is ever reserved for the null handle, even when creation is asked for.
    if (handle.isNull())
        return {};
    return AcDbObjectId(createIfNotFound ? &objects_->findOrReserve(handle) : objects_->find(handle));
}

void AcDbDatabase::setHandle(AcDbObjectId id, AcDbHandle handle) {
    // A null id or handle is passed over silently, and the object keeps the handle it has.
    if (id && !handle.isNull())
        objects_->setHandle(*id.stub(), handle);
}

void AcDbDatabase::setOwner(AcDbObjectId id, AcDbObjectId ownerId) {
    // Changes only the link from the object to its owner; lists that an owner keeps are not
    // touched. The id must not be null.
    id.stub()->owner = ownerId.stub();
}

std::size_t AcDbDatabase::approxNumObjects() const {
    return objects_->size();
}

std::size_t AcDbDatabase::numOpenObjects() const {
    std::size_t count = 0;
    objects_->forEachObject([&](const AcDbObject& object) { count += object.isReadEnabled(); });
    return count;
}

// Starts from all the layers asked about and strikes out those found in use. Asked about layers 0,
// A and B, with one entity on A, it leaves just B in the array.
Acad::ErrorStatus AcDbDatabase::purge(AcDbObjectIdArray& layerIds) const {
    // The search ends once every layer asked about is found in use, which in most drawings is soon.
    std::unordered_set<AcDbObjectId> unused(layerIds.begin(), layerIds.end());
    // Layer 0 and the current layer count as used even when no entity lies on them.
    unused.erase(layerZero_);
    unused.erase(clayer());
    AcDbObjectId lastLayerId;
    objects_->anyObject([&](const AcDbObject& object) {
        const AcDbEntity* entity = unused.empty() ? nullptr : AcDbEntity::cast(&object);
        // Neighbouring entities often share a layer, so remembering the last one saves a lookup
        // for each. Erased entities do not hold their layer.
        if (entity && !entity->isErased() && entity->layerId() != lastLayerId)
            unused.erase(lastLayerId = entity->layerId());
        return unused.empty();
    });
    // Filters the caller's array in place, so the remaining ids keep their order.
    std::erase_if(layerIds, [&](AcDbObjectId id) { return !unused.contains(id); });
    return Acad::eOk;
}

AcDbObjectId AcDbDatabase::plotStyleNameDictionaryId() const {
    return dictionaryEntry(namedObjectsId_, u"ACAD_PLOTSTYLENAME");
}

AcDbObjectId AcDbDatabase::addLayout(std::unique_ptr<AcDbLayout> layout, AcDbHandle handle) {
    auto* block = objectOf<AcDbBlockTableRecord>(layout->getBlockTableRecordId());
    // The layout is owned by this call, so returning here destroys it.
    if (!block || block->isLayout())
        return {};
    AcDbDictionary& layouts = *objectOf<AcDbDictionary>(layoutDictionaryId_);
    const std::u16string name = freeLayoutName(layouts, layout->getLayoutName());
    // The name and block have to be set before setAt() below, which takes the layout over and
    // leaves this pointer empty.
    layout->setLayoutName(name);
    layout->setBlockTableRecordId(block->objectId());
    // Completes the link in both directions: the layout knows its block, and now the block knows
    // its layout.
    block->setLayoutId(layouts.setAt(name, std::move(layout), handle));
    return block->getLayoutId();
}

AcDbObjectId AcDbDatabase::modelLayoutId() const {
    return objectOf<AcDbBlockTableRecord>(modelSpaceId_)->getLayoutId();
}

AcDbObjectId AcDbDatabase::paperLayoutId() const {
    // Until some paper layout has been made current, the one of "*Paper_Space" is taken, and the
    // id is null if that block has none yet.
    return lastPaperLayoutId_ ? lastPaperLayoutId_
                              : objectOf<AcDbBlockTableRecord>(paperSpaceId_)->getLayoutId();
}

AcDbObjectId AcDbDatabase::currentLayoutId() const {
    return isModelCurrent_ ? modelLayoutId() : paperLayoutId();
}

void AcDbDatabase::setCurrentLayoutId(AcDbObjectId layoutId) {
    // Going to model space leaves the last paper layout remembered, so paperLayoutId() still gives
    // it afterwards.
    isModelCurrent_ = layoutId == modelLayoutId();
    if (!isModelCurrent_)
        lastPaperLayoutId_ = layoutId;
}

AcDbObjectId AcDbDatabase::currentSpaceId() const {
    const auto* layout = objectOf<AcDbLayout>(currentLayoutId());
    // A new database has no layouts yet, and model space is then the current space.
    return layout ? layout->getBlockTableRecordId() : modelSpaceId_;
}

bool AcDbDatabase::isMetric() const {
    constexpr int kInches = 1, kMiles = 3, kKilometres = 7;
    // If measurement is metric, inches (1) still give true, but feet (2) and miles (3) do not.
    // Units from 4 to 7 are metric whatever measurement says, and 0 or anything above 7 leaves the
    // decision to it.
    const int units = header().insunits;
    // Many metric drawings were begun from an imperial template, so a metric sign of either kind decides.
    return (units > kMiles && units <= kKilometres) ||
           (header().measurement == AcDb::kMetric && !(units > kInches && units <= kMiles));
}

AcGePoint2d AcDbDatabase::plimmin() const {
    return paperLimitsOf(*this).minPoint();
}
AcGePoint2d AcDbDatabase::plimmax() const {
    return paperLimitsOf(*this).maxPoint();
}

// The reference leads into the cache, so it must not be kept beyond an updateExt() that drops the
// box.
const AcDbExtents& AcDbDatabase::extents() const {
    if (!state_.extents) {
        const AcDbExtents shown = objectOf<AcDbBlockTableRecord>(modelSpaceId_)->shownExtents();
        // An empty model space gives the limits instead, and either box is widened if it is too
        // thin.
        state_.extents =
            withArea(shown.isValid() ? shown : AcDbExtents(AcGePoint3d(limmin()), AcGePoint3d(limmax())));
        state_.areExtentsStale = false;
    }
    return *state_.extents;
}

void AcDbDatabase::updateExt() {
    // Takes the mark and clears it in one step. Without the mark the cached box stays, so repeated
    // calls cause no new computation.
    if (std::exchange(state_.areExtentsStale, false))
        state_.extents.reset();
}

void AcDbDatabase::includeInExtents(AcDbObjectId layerId) {
    // Must come before the insertion, after which the layer would always count and the cached box
    // would never be marked stale. A layer that counted already changes nothing.
    state_.areExtentsStale |= !countsForExtents(layerId);
    state_.includedLayers.insert(layerId);
}

bool AcDbDatabase::countsForExtents(AcDbObjectId layerId) const {
    const auto* layer = objectOf<AcDbLayerTableRecord>(layerId);
    // An id that leads to no layer counts as visible. A layer that is frozen, off or not plotted
    // counts only if includeInExtents() was called for it.
    return !layer || (!layer->isFrozen() && !layer->isOff() && layer->isPlottable()) ||
           state_.includedLayers.contains(layerId);
}

std::unique_ptr<AcDbDatabaseSummaryInfo> acdbGetSummaryInfo(const AcDbDatabase& database) {
    // The caller gets a copy of its own, and changes to it do not reach the database.
    return std::make_unique<AcDbDatabaseSummaryInfo>(database.summaryInfo());
}

AcDbObjectId AcDbSymbolUtilities::layerDefpointsId(const AcDbDatabase& database) {
    return AcDbLayerTable::of(database).getAt(kLayerDefpointsName);
}

} // namespace sheetwright
