// The inside of a database: the slots that ids point at, the objects in them, and the index of handles.
#pragma once

#include "runtime/cad/rx/AcDbObjectId.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

namespace sheetwright {

class ObjectStore {
public:
    explicit ObjectStore(AcDbDatabase& database);
    ~ObjectStore();

    AcDbStub& add(std::unique_ptr<AcDbObject> object, AcDbStub* owner, AcDbHandle handle);

    AcDbStub* find(AcDbHandle handle);
    AcDbStub& findOrReserve(AcDbHandle handle);
    void setHandle(AcDbStub& stub, AcDbHandle handle);

    /// Gives a slot a handle above all others.
    void issueHandle(AcDbStub& stub);

    /// Empties a slot for good. An object that somebody still has open lives on until the store goes.
    void discard(AcDbStub& stub);

    /// Makes a slot stand for the object of another, in place of its own.
    void redirect(AcDbStub& stub, const AcDbStub& target);

    static void swapObjects(AcDbStub& first, AcDbStub& second);

    /// Takes over all objects of another store. Their ids stay what they are, and their handles are dropped.
    void absorb(ObjectStore& other);

    std::size_t size() const { return slotCount_; }

    /// Visits erased objects too.
    template <class Visitor>
    void forEachObject(Visitor visit) const {
        anyObject([&](AcDbObject& object) {
            visit(object);
            return false;
        });
    }

    /// Visits the objects as `forEachObject` does, until the test holds for one.
    template <class Test>
    bool anyObject(Test test) const {
        for (const auto& slots : slots_)
            for (const AcDbStub& stub : *slots)
                if (stub.object && !stub.isRedirected && test(*stub.object))
                    return true;
        return false;
    }

private:
    /// A file's handles come in runs, so they are indexed by pages, and nearly always the same page as last
    /// time.
    static constexpr std::uint64_t kPageSize = 32;
    using HandlePage = std::array<AcDbStub*, kPageSize>;

    AcDbStub& newSlot();
    AcDbStub*& entryOf(AcDbHandle handle);

    AcDbDatabase& database_;
    std::vector<std::unique_ptr<std::deque<AcDbStub>>> slots_; ///< The store's own, then those it absorbed.
    std::uint32_t slotCount_ = 0;
    std::unordered_map<std::uint64_t, HandlePage> handlePages_;
    HandlePage* lastPage_ = nullptr;
    std::uint64_t lastPageNumber_ = 0;
    std::uint64_t highestHandle_ = 0;
    std::vector<std::unique_ptr<AcDbObject>> discarded_;
};

} // namespace sheetwright
