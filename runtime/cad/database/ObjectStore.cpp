/*
 * Keeps a database's objects in slots that stay at fixed addresses, so ids can point at them, and
 * finds slots by handle through pages of 32 entries. A handle may get its slot before its object
 * arrives, and add then fills that slot. A slot owns its object unless it is redirected, which the
 * destructor, discard and redirect all rely on. Slots without a handle get one when an id is first
 * asked for it.
 */
#include "runtime/cad/database/ObjectStore.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbObject.h"

#include <algorithm>

namespace sheetwright {

ObjectStore::ObjectStore(AcDbDatabase& database) : database_(database) {
    slots_.push_back(std::make_unique<std::deque<AcDbStub>>());
}

ObjectStore::~ObjectStore() {
    forEachObject([](AcDbObject& object) { std::default_delete<AcDbObject>{}(&object); });
}

AcDbStub& ObjectStore::newSlot() {
    AcDbStub& stub = slots_.front()->emplace_back();
    stub.database = &database_;
    stub.serial = ++slotCount_;
    return stub;
}

AcDbStub*& ObjectStore::entryOf(AcDbHandle handle) {
    const std::uint64_t pageNumber = handle.value() / kPageSize;
    // Pages stay where they are when the map grows, so the remembered pointer holds. Handle 70 is
    // entry 6 of page 2, and a page made here starts with null entries.
    if (!lastPage_ || pageNumber != lastPageNumber_) {
        lastPage_ = &handlePages_[pageNumber];
        lastPageNumber_ = pageNumber;
    }
    return (*lastPage_)[handle.value() % kPageSize];
}

AcDbStub& ObjectStore::add(std::unique_ptr<AcDbObject> object, AcDbStub* owner, AcDbHandle handle) {
    AcDbStub* stub = handle.isNull() ? nullptr : &findOrReserve(handle);
    // When the handle's slot already has an object, that object keeps the handle and the newcomer
    // goes to a slot without one.
    if (!stub || stub->object)
        stub = &newSlot();
    stub->owner = owner;
    stub->object = object.release();
    stub->object->stub_ = stub;
    return *stub;
}

AcDbStub* ObjectStore::find(AcDbHandle handle) {
    const auto page = handlePages_.find(handle.value() / kPageSize);
    return page == handlePages_.end() ? nullptr : page->second[handle.value() % kPageSize];
}

AcDbStub& ObjectStore::findOrReserve(AcDbHandle handle) {
    AcDbStub*& entry = entryOf(handle);
    if (!entry) {
        entry = &newSlot();
        entry->handle = handle;
        highestHandle_ = std::max(highestHandle_, handle.value());
    }
    return *entry;
}

void ObjectStore::setHandle(AcDbStub& stub, AcDbHandle handle) {
    AcDbStub*& entry = entryOf(handle);
    if (entry && entry->object)
        return;
    // Ids may already point at the reserved slot, so it is made to stand for the stub's object
    // before the index entry moves to the stub.
    if (entry)
        redirect(*entry, stub);
    entry = &stub;
    stub.handle = handle;
    highestHandle_ = std::max(highestHandle_, handle.value());
}

void ObjectStore::issueHandle(AcDbStub& stub) {
    // Only a file that uses the very highest handle makes this wrap and search.
    do
        stub.handle = AcDbHandle(++highestHandle_);
    while (stub.handle.isNull() || find(stub.handle));
    entryOf(stub.handle) = &stub;
}

void ObjectStore::discard(AcDbStub& stub) {
    // A redirected slot only borrows its object, so nothing is freed for it.
    std::unique_ptr<AcDbObject> object(stub.isRedirected ? nullptr : stub.object);
    if (object && object->openCount_ > 0)
        discarded_.push_back(std::move(object));
    stub.object = nullptr;
    stub.isErased = true;
    stub.isRedirected = false;
}

void ObjectStore::redirect(AcDbStub& stub, const AcDbStub& target) {
    discard(stub);
    stub.object = target.object;
    stub.isErased = false;
    stub.isRedirected = true;
}

void ObjectStore::swapObjects(AcDbStub& first, AcDbStub& second) {
    std::swap(first.object, second.object);
    // Each object takes along what it stands for: what it was copied from, or the slot that it leaves.
    std::swap(first.original, second.original);
    for (auto [stub, former] : {std::pair(&first, &second), std::pair(&second, &first)})
        if (!stub->original)
            stub->original = former;
    // Both slots must hold an object, as each is told its new slot here.
    for (AcDbStub* stub : {&first, &second}) {
        stub->object->stub_ = stub;
        stub->journaledIn = 0;
    }
}

void ObjectStore::absorb(ObjectStore& other) {
    for (auto& slots : other.slots_) {
        for (AcDbStub& stub : *slots) {
            stub.database = &database_;
            // With 10 slots here, the first one absorbed becomes number 11. The slots themselves
            // stay in place, so pointers to them hold.
            stub.serial = ++slotCount_;
            stub.handle = {};
        }
        slots_.push_back(std::move(slots));
    }
    other.slots_.clear();
}

// These two are all that an id needs to know of the database.

AcDbHandle AcDbObjectId::handle() const {
    if (!stub_)
        return {};
    if (stub_->handle.isNull())
        stub_->database->objectStore().issueHandle(*stub_);
    return stub_->handle;
}

void AcDbObjectId::followRedirection() {
    *this = stub_->object->objectId();
}

} // namespace sheetwright
