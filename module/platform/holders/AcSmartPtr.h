// Holders of opened database objects. However many holders of whatever types point at an object, it is opened
// once and closed once, when the last of them goes. A new object that was handed over to them is deleted
// instead.
#pragma once

#include "runtime/cad/database/AcDbObject.h"

#include <concepts>
#include <memory>
#include <utility>

namespace sheetwright {

class AcDbDictionary;
class AcDbEntity;
class AcGeMatrix3d;

/// What does not depend on the holder's type. The count of uses is kept with the object, so that holding it
/// takes no look-up.
class AcSmartPtrBase {
public:
    Acad::ErrorStatus status() const { return status_; }
    explicit operator bool() const { return object_ != nullptr; }

    /// Each returns the new number of uses, which is 0 when nothing is held.
    int addRef();
    int release();

    void reset() {
        release();
        status_ = Acad::eOk;
    }

protected:
    AcSmartPtrBase() = default;
    explicit AcSmartPtrBase(AcDbObject* object);
    explicit AcSmartPtrBase(std::unique_ptr<AcDbObject> object);
    AcSmartPtrBase(AcDbObjectId id, AcDb::OpenMode mode, bool openErased, const AcRxClass* wanted);
    AcSmartPtrBase(const AcSmartPtrBase& other) : object_(other.object_), status_(other.status_) { addRef(); }
    AcSmartPtrBase& operator=(const AcSmartPtrBase& other);
    ~AcSmartPtrBase() { release(); }

    static AcDbObjectId namedObjectsOf(const AcDbDatabase* database);

    AcDbObject* object_ = nullptr;

private:
    Acad::ErrorStatus status_ = Acad::eNullObjectPointer;
};

template <class T>
class AcSmartPtr : public AcSmartPtrBase {
public:
    AcSmartPtr() = default;

    /// Holds an object that stays its owner's, and leaves it as open as it was found.
    explicit AcSmartPtr(T* object) : AcSmartPtrBase(object) {}

    /// The same after a class check; holds nothing when the object is not a T.
    explicit AcSmartPtr(AcRxObject* object) : AcSmartPtrBase(rxCast<T>(object)) {}

    /// Takes over a new object, which is deleted at once when it is not a T.
    template <class U>
    explicit AcSmartPtr(std::unique_ptr<U> object)
        : AcSmartPtrBase(std::unique_ptr<AcDbObject>(rxCast<T>(std::move(object)))) {}

    explicit AcSmartPtr(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead, bool openErased = false)
        : AcSmartPtrBase(id, mode, openErased, T::desc()) {}

    /// The named-objects dictionary.
    AcSmartPtr(const AcDbDatabase* database, AcDb::OpenMode mode) requires std::same_as<T, AcDbDictionary>
        : AcSmartPtr(namedObjectsOf(database), mode) {}

    /// A new object outside any database, made by the constructor that takes these arguments.
    template <class... Arguments>
    static AcSmartPtr make(Arguments&&... arguments) {
        return AcSmartPtr(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    Acad::ErrorStatus open(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead) {
        *this = AcSmartPtr(id, mode);
        return status();
    }

    T* object() const { return static_cast<T*>(object_); }
    T* operator->() const { return object(); }
    T& operator*() const { return *object(); }
};

/// A transformed copy of the entity, outside the database. The holder is empty when the host can make none.
AcSmartPtr<AcDbEntity> TransformedEntityCopy(const AcDbEntity& entity, const AcGeMatrix3d& transform);

} // namespace sheetwright
