/*
 * Holds the open state, erasure, extended data, extension dictionary and reactors of a database
 * object. A setter goes through change() or willChange() to noteChange(), which has the
 * transaction manager save the object before it is written and then tells the block concerned that
 * its content changes. Rarely used parts sit in an Extras block made on first need, so readers
 * treat a missing one as empty values. An object without a stub is in no database, and its changes
 * are recorded nowhere.
 */
#include "runtime/cad/database/AcDbObject.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcTransactionManager.h"
#include "runtime/cad/database/ObjectStore.h"
#include "runtime/cad/database/objects/AcDbDictionary.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"

#include <algorithm>

namespace sheetwright {

RX_DEFINE_CLASS(AcDbObject, AcGiDrawable, u"");

struct AcDbObject::Extras {
    ResbufChain xData;
    AcDbObjectId extensionDictionary;
    std::vector<AcDbObjectReactor*> reactors;
};

AcDbObject::AcDbObject() = default;
AcDbObject::~AcDbObject() = default;

AcDbObject::AcDbObject(const AcDbObject& other) : AcGiDrawable(other) {
    *this = other;
}

AcDbObject& AcDbObject::operator=(const AcDbObject& other) {
    // Runs for an undo as well, when the saved copy may lack extras that this object has since
    // gained; assigning its empty values then clears them. Reactors, stub and open state are left
    // as they are.
    if (this != &other && (extras_ || other.extras_)) {
        extras().xData.assign(other.xData().begin(), other.xData().end());
        extras_->extensionDictionary = other.extensionDictionary();
    }
    return *this;
}

AcDbObject::Extras& AcDbObject::extras() {
    if (!extras_)
        extras_ = std::make_unique<Extras>();
    return *extras_;
}

void AcDbObject::noteChange(bool affectsExtents) {
    stub_->database->transactionManager().recordChange(*this);
    if (!affectsExtents)
        return;
    if (const auto* block = AcDbBlockTableRecord::cast(this))
        block->noteContentChange();
    else if (const auto* owner = objectOf<AcDbBlockTableRecord>(ownerId()))
        owner->noteContentChange();
}

Acad::ErrorStatus AcDbObject::upgradeOpen() {
    if (!isReadEnabled())
        return Acad::eNotOpen;
    isOpenForWrite_ = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen() {
    if (!isReadEnabled())
        return Acad::eNotOpen;
    isOpenForWrite_ = false;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::erase(bool erasing) {
    if (!stub_)
        return Acad::eNotInDatabase;
    if (isErased() != erasing) {
        willChange();
        // Undo flips the flag, so an entry is made only for a real change of it; erasing twice
        // records once.
        database()->transactionManager().recordErase(*stub_);
        stub_->isErased = erasing;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::swapIdWith(AcDbObjectId otherId) {
    AcDbObject* other = objectOf(otherId);
    if (!stub_ || !other || other->database() != database())
        return Acad::eInvalidInput;
    willChange();
    other->willChange();
    // Recorded after both saves, so that an abort, which runs backwards, first swaps the objects
    // back and then restores each through the stub it was saved under.
    database()->transactionManager().recordSwap(*stub_, *other->stub_);
    ObjectStore::swapObjects(*stub_, *other->stub_);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::copyFrom(const AcRxObject& other) {
    willChange();
    return AcRxObject::copyFrom(other);
}

std::span<const Resbuf> AcDbObject::xData() const {
    return extras_ ? std::span<const Resbuf>(extras_->xData) : std::span<const Resbuf>();
}

std::span<const Resbuf> AcDbObject::xData(std::u16string_view application) const {
    const std::span<const Resbuf> all = xData();
    const auto name = std::ranges::find_if(all, [&](const Resbuf& item) {
        return item.restype == AcDb::kDxfRegAppName && equalsIgnoringCase(item.text(), application);
    });
    if (name == all.end())
        return {};
    // Ends before the next application's name or at the end of the data: of the groups 1001 "A",
    // 1000, 1070, 1001 "B", 1040, asking for "a" gives the 1000 and the 1070.
    return {name + 1, std::ranges::find(name + 1, all.end(), AcDb::kDxfRegAppName, &Resbuf::restype)};
}

void AcDbObject::setXData(ResbufChain data) {
    if (extras_ || !data.empty())
        change(extras().xData, std::move(data));
}

AcDbObjectId AcDbObject::extensionDictionary() const {
    return extras_ ? extras_->extensionDictionary : AcDbObjectId();
}

void AcDbObject::setExtensionDictionary(AcDbObjectId dictionaryId) {
    if (dictionaryId != extensionDictionary())
        change(extras().extensionDictionary, dictionaryId);
}

AcDbObjectId AcDbObject::createExtensionDictionary() {
    // An id whose dictionary is erased counts as missing, so a new dictionary replaces it.
    if (stub_ && !objectOf<AcDbDictionary>(extensionDictionary()))
        setExtensionDictionary(database()->addAcDbObject(std::make_unique<AcDbDictionary>(), objectId()));
    return extensionDictionary();
}

Acad::ErrorStatus AcDbObject::releaseExtensionDictionary() {
    // A null id, or one whose dictionary is erased, passes as empty, so the reference is cleared.
    const auto* dictionary = objectOf<AcDbDictionary>(extensionDictionary());
    if (dictionary && dictionary->numEntries() > 0)
        return Acad::eNotApplicable;
    setExtensionDictionary({});
    return Acad::eOk;
}

void AcDbObject::addReactor(AcDbObjectReactor* reactor) {
    // Removing first keeps a reactor from being listed, and so called, twice. The list does not
    // own its reactors, so each must be removed before it is destroyed.
    removeReactor(reactor);
    extras().reactors.push_back(reactor);
}

void AcDbObject::removeReactor(AcDbObjectReactor* reactor) {
    if (extras_)
        std::erase(extras_->reactors, reactor);
}

std::span<AcDbObjectReactor* const> AcDbObject::reactors() const {
    return extras_ ? std::span<AcDbObjectReactor* const>(extras_->reactors)
                   : std::span<AcDbObjectReactor* const>();
}

ResbufChain AcDbObject::dxfGroups() const {
    return {};
}

void AcDbObject::translateIds(const AcDbIdMapping&) {}

ResbufChain acdbEntGet(AcDbObjectId id) {
    const AcDbObject* object = objectOf(id);
    return object ? object->dxfGroups() : ResbufChain();
}

} // namespace sheetwright
