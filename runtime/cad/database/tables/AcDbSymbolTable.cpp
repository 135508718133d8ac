/*
 * Keeps two views of a table's records in step: a list of ids in order of adding, and an index
 * from name to id. Adding gives the record to the database first and then lists it, while renaming
 * a listed record goes through its table so that the index follows. Erased records stay in both,
 * but a lookup by name treats them as absent.
 */
#include "runtime/cad/database/tables/AcDbSymbolTable.h"

#include "runtime/cad/database/AcDbDatabase.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDbSymbolTableRecord, AcDbObject, u"");
RX_DEFINE_CLASS(AcDbSymbolTable, AcDbObject, u"TABLE");
RX_DEFINE_CLASS(AcDbBlockTable, AcDbSymbolTable, u"TABLE");
RX_DEFINE_CLASS(AcDbLayerTable, AcDbSymbolTable, u"TABLE");
RX_DEFINE_CLASS(AcDbLinetypeTable, AcDbSymbolTable, u"TABLE");
RX_DEFINE_CLASS(AcDbTextStyleTable, AcDbSymbolTable, u"TABLE");
RX_DEFINE_CLASS(AcDbDimStyleTable, AcDbSymbolTable, u"TABLE");
RX_DEFINE_CLASS(AcDbViewTable, AcDbSymbolTable, u"TABLE");
RX_DEFINE_CLASS(AcDbViewportTable, AcDbSymbolTable, u"TABLE");

Acad::ErrorStatus AcDbSymbolTableRecord::setName(std::u16string name) {
    if (auto* table = objectOf<AcDbSymbolTable>(ownerId())) {
        // A record may take its own name in another case: "Walls" to "WALLS" finds the record
        // itself.
        if (table->has(name) && table->getAt(name) != objectId())
            return Acad::eDuplicateRecordName;
        // Must come before the name changes, because the table finds the old entry by the record's
        // current name. A record not yet in a table skips this.
        table->rename(*this, name);
    }
    changeProperty(name_, std::move(name));
    return Acad::eOk;
}

AcDbObjectId AcDbSymbolTable::getAt(std::u16string_view name) const {
    const auto found = idsByName_.find(name);
    return found == idsByName_.end() || found->second.isErased() ? AcDbObjectId() : found->second;
}

AcDbObjectId AcDbSymbolTable::add(std::unique_ptr<AcDbSymbolTableRecord> record, AcDbHandle handle) {
    // Nameless records are never indexed, so they pass this test. On failure the record is
    // destroyed with the parameter.
    if (has(record->getName()))
        return {};
    // Taken before the move, after which the pointer is empty. The record must be in the database
    // before adopt() uses its id.
    AcDbSymbolTableRecord& added = *record;
    database()->addAcDbObject(std::move(record), objectId(), handle);
    adopt(added);
    return added.objectId();
}

void AcDbSymbolTable::adopt(AcDbSymbolTableRecord& record) {
    willChange();
    database()->setOwner(record.objectId(), objectId());
    recordIds_.push_back(record.objectId());
    // Replaces the entry that an erased record of this name may have left.
    if (!record.getName().empty())
        idsByName_.insert_or_assign(record.getName(), record.objectId());
}

void AcDbSymbolTable::rename(const AcDbSymbolTableRecord& record, const std::u16string& newName) {
    willChange();
    // Erasing first also renews the key's spelling, since assigning to an existing key would keep
    // the old case.
    idsByName_.erase(record.getName());
    if (!newName.empty())
        idsByName_.insert_or_assign(newName, record.objectId());
}

std::unique_ptr<AcDbSymbolTableIterator> AcDbSymbolTable::newIterator() const {
    // The iterator points at this list, so the table must outlive it.
    return std::make_unique<AcDbSymbolTableIterator>(recordIds_);
}

// Like its siblings below, dereferences the lookup unchecked, so the database must already have
// its table.
AcDbBlockTable& AcDbBlockTable::of(const AcDbDatabase& database) {
    return *objectOf<AcDbBlockTable>(database.blockTableId());
}

AcDbLayerTable& AcDbLayerTable::of(const AcDbDatabase& database) {
    return *objectOf<AcDbLayerTable>(database.layerTableId());
}

AcDbLinetypeTable& AcDbLinetypeTable::of(const AcDbDatabase& database) {
    return *objectOf<AcDbLinetypeTable>(database.linetypeTableId());
}

AcDbTextStyleTable& AcDbTextStyleTable::of(const AcDbDatabase& database) {
    return *objectOf<AcDbTextStyleTable>(database.textStyleTableId());
}

AcDbDimStyleTable& AcDbDimStyleTable::of(const AcDbDatabase& database) {
    return *objectOf<AcDbDimStyleTable>(database.dimStyleTableId());
}

AcDbViewTable& AcDbViewTable::of(const AcDbDatabase& database) {
    return *objectOf<AcDbViewTable>(database.viewTableId());
}

AcDbViewportTable& AcDbViewportTable::of(const AcDbDatabase& database) {
    return *objectOf<AcDbViewportTable>(database.viewportTableId());
}

} // namespace sheetwright
