// The attributes of a block reference or the vertices of a polyline, and the iterator over them.
#pragma once

#include "runtime/cad/database/AcDbEntity.h"

#include <memory>
#include <span>
#include <vector>

namespace sheetwright {

/// A member of the owning entity, which returns it from subentities(). The list owns its entities until the
/// owner enters a database; then they enter it too. A copy of the list holds copies of them.
class AcDbSubentityList {
public:
    AcDbSubentityList() = default;
    AcDbSubentityList(const AcDbSubentityList& other);
    AcDbSubentityList& operator=(const AcDbSubentityList& other);

    /// The owner calls willChange() first. The id is null while the owner is in no database.
    AcDbObjectId append(const AcDbEntity& owner, std::unique_ptr<AcDbEntity> entity, AcDbHandle handle = {});

    std::span<AcDbEntity* const> entities() const { return entities_; }
    bool empty() const { return entities_.empty(); }
    std::size_t size() const { return entities_.size(); }

    /// Called by the database when the owner has entered it.
    void follow(const AcDbEntity& owner);

private:
    std::vector<AcDbEntity*> entities_;
    AcDbEntityList owned_;
};

/// Walks the list in order, past erased entities.
class AcDbObjectIterator {
public:
    explicit AcDbObjectIterator(const AcDbSubentityList& list) : list_(&list) { skipErased(); }

    bool done() const { return index_ >= list_->size(); }
    void step() {
        ++index_;
        skipErased();
    }

    AcDbObjectId objectId() const { return entity()->objectId(); }

    /// The entity itself, which is the only way to one that is in no database. It is not opened.
    AcDbEntity* entity() const { return list_->entities()[index_]; }

private:
    void skipErased() {
        while (!done() && entity()->isErased())
            ++index_;
    }

    const AcDbSubentityList* list_;
    std::size_t index_ = 0;
};

} // namespace sheetwright
