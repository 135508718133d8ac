#include "module/platform/holders/AcSmartPtr.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbEntity.h"

namespace sheetwright {
namespace {

/// Set in an object's count while the holders own it, so that the last of them knows whatever its own origin.
constexpr std::uint32_t kOwnedByHolders = 1u << 31;

int usesOf(const AcDbObject& object) {
    return static_cast<int>(object.sharedUses() & ~kOwnedByHolders);
}

} // namespace

AcSmartPtrBase::AcSmartPtrBase(AcDbObject* object) : object_(object), status_(Acad::eOk) {
    if (addRef() == 1)
        object->open(AcDb::kForRead);
}

AcSmartPtrBase::AcSmartPtrBase(std::unique_ptr<AcDbObject> object) : AcSmartPtrBase(object.release()) {
    if (object_)
        object_->sharedUses() |= kOwnedByHolders;
}

AcSmartPtrBase::AcSmartPtrBase(AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                               const AcRxClass* wanted) {
    AcDbObject* known = id.isValid() ? id.stub()->object : nullptr;
    if (known && !known->isKindOf(wanted)) {
        status_ = Acad::eNotThatKindOfClass;
    } else if (known && usesOf(*known) > 0) {
        object_ = known;
        status_ = mode == AcDb::kForWrite && !known->isWriteEnabled() ? known->upgradeOpen() : Acad::eOk;
    } else {
        const AcDbOpened opened = acdbOpenAcDbObject(id, mode, openErased);
        object_ = opened.object;
        status_ = opened.status;
    }
    addRef();
}

AcSmartPtrBase& AcSmartPtrBase::operator=(const AcSmartPtrBase& other) {
    if (object_ != other.object_) {
        release();
        object_ = other.object_;
        status_ = other.status_;
        addRef();
    } else if (!object_) {
        status_ = other.status_;
    }
    return *this;
}

int AcSmartPtrBase::addRef() {
    if (!object_)
        return 0;
    ++object_->sharedUses();
    return usesOf(*object_);
}

int AcSmartPtrBase::release() {
    AcDbObject* object = std::exchange(object_, nullptr);
    if (!object)
        return 0;
    --object->sharedUses();
    if (const int uses = usesOf(*object); uses > 0)
        return uses;
    if (object->sharedUses() == kOwnedByHolders)
        std::default_delete<AcDbObject>{}(object);
    else
        status_ = object->close();
    return 0;
}

AcDbObjectId AcSmartPtrBase::namedObjectsOf(const AcDbDatabase* database) {
    return database ? database->namedObjectsDictionaryId() : AcDbObjectId();
}

AcSmartPtr<AcDbEntity> TransformedEntityCopy(const AcDbEntity& entity, const AcGeMatrix3d& transform) {
    return AcSmartPtr<AcDbEntity>(entity.getTransformedCopy(transform));
}

} // namespace sheetwright
