/*
 * Keeps the subentities of an entity as plain pointers, with a second list that owns them only
 * while their owner is in no database. append() hands a new entity straight to the owner's
 * database if there is one; otherwise follow() hands over the waiting ones later.
 */
#include "runtime/cad/database/AcDbSubentityList.h"

#include "runtime/cad/database/AcDbDatabase.h"

#include <algorithm>

namespace sheetwright {
namespace {

AcDbObjectId enterDatabase(const AcDbEntity& owner, std::unique_ptr<AcDbEntity> entity, AcDbHandle handle) {
    entity->setDatabaseDefaults(*owner.database());
    return owner.database()->addAcDbObject(std::move(entity), owner.objectId(), handle);
}

} // namespace

AcDbSubentityList::AcDbSubentityList(const AcDbSubentityList& other) {
    *this = other;
}

AcDbSubentityList& AcDbSubentityList::operator=(const AcDbSubentityList& other) {
    // Tells an undo from an ordinary copy. With 3 entities saved and 5 now, an undo keeps the
    // first 3 pointers; the other two are discarded through their own journal entries.
    const bool isInDatabase = !entities_.empty() && owned_.empty();
    if (isInDatabase) {
        // This is an undo. Each entity is put back by itself, and the list has only ever grown.
        entities_.resize(std::min(size(), other.size()));
    } else if (this != &other) {
        entities_.clear();
        owned_.clear();
        for (const AcDbEntity* entity : other.entities_)
            entities_.push_back(owned_.emplace_back(cloneOf(*entity)).get());
    }
    return *this;
}

AcDbObjectId AcDbSubentityList::append(const AcDbEntity& owner, std::unique_ptr<AcDbEntity> entity,
                                       AcDbHandle handle) {
    entities_.push_back(entity.get());
    if (owner.database())
        return enterDatabase(owner, std::move(entity), handle);
    owned_.push_back(std::move(entity));
    return {};
}

void AcDbSubentityList::follow(const AcDbEntity& owner) {
    // Emptying owned_ makes the list count as being in the database. The pointers in entities_
    // stay good, because only the ownership moves.
    for (std::unique_ptr<AcDbEntity>& entity : std::exchange(owned_, {}))
        enterDatabase(owner, std::move(entity), {});
}

} // namespace sheetwright
