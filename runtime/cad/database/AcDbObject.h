// The base of everything that a database can hold, and the ways to reach an object from its id.
//
// A database owns its objects, which never move. Opening only counts: it never fails because somebody else
// has the object open, and the runtime itself reaches objects through objectOf() without opening them.
#pragma once

#include "runtime/cad/graphics/AcGiDrawable.h"
#include "runtime/cad/rx/AcDbEnums.h"
#include "runtime/cad/rx/AcDbObjectId.h"
#include "runtime/cad/rx/AcRxObject.h"
#include "runtime/cad/rx/Resbuf.h"

#include <concepts>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace sheetwright {

class AcDbIdMapping;

/// Hears what happens to the objects that it is attached to.
class AcDbObjectReactor {
public:
    virtual ~AcDbObjectReactor() = default;

    /// A deep clone has put a copy of the object into the database.
    virtual void copied(const AcDbObject& source, const AcDbObject& copy) = 0;
};

class AcDbObject : public AcGiDrawable {
    RX_DECLARE_CLASS(AcDbObject);

public:
    ~AcDbObject() override;

    /// Null while the object is in no database.
    AcDbObjectId objectId() const { return AcDbObjectId(stub_); }
    AcDbObjectId ownerId() const { return AcDbObjectId(stub_ ? stub_->owner : nullptr); }
    AcDbDatabase* database() const { return stub_ ? stub_->database : nullptr; }

    /// The object of the drawing that this one was copied from, through copies of copies; its own id when
    /// it is no copy. A warning counts it once, however many of its copies are drawn.
    AcDbObjectId originalId() const {
        return AcDbObjectId(stub_ && stub_->original ? stub_->original : stub_);
    }

    void open(AcDb::OpenMode mode) {
        ++openCount_;
        isOpenForWrite_ |= mode == AcDb::kForWrite;
    }

    Acad::ErrorStatus close() {
        if (openCount_ == 0)
            return Acad::eNotOpen;
        if (--openCount_ == 0)
            isOpenForWrite_ = false;
        return Acad::eOk;
    }

    Acad::ErrorStatus upgradeOpen();
    Acad::ErrorStatus downgradeOpen();
    bool isReadEnabled() const { return openCount_ > 0 || !stub_; }
    bool isWriteEnabled() const { return isOpenForWrite_ || !stub_; }

    /// A counter for clients that share one opening of the object. The host only keeps it.
    std::uint32_t& sharedUses() const { return sharedUses_; }

    bool isErased() const { return stub_ && stub_->isErased; }
    Acad::ErrorStatus erase(bool erasing = true);

    /// Exchanges ids, and with them the places in their owners, with another object of the same database.
    Acad::ErrorStatus swapIdWith(AcDbObjectId otherId);

    Acad::ErrorStatus copyFrom(const AcRxObject& other) override;

    /// All extended data, each application's under its group 1001.
    std::span<const Resbuf> xData() const;
    /// One application's extended data, without the group that names it.
    std::span<const Resbuf> xData(std::u16string_view application) const;
    void setXData(ResbufChain data);

    AcDbObjectId extensionDictionary() const;
    void setExtensionDictionary(AcDbObjectId dictionaryId);
    /// The extension dictionary, made when missing. Null for an object in no database.
    AcDbObjectId createExtensionDictionary();
    /// Drops the extension dictionary if it is empty.
    Acad::ErrorStatus releaseExtensionDictionary();

    void addReactor(AcDbObjectReactor* reactor);
    void removeReactor(AcDbObjectReactor* reactor);
    std::span<AcDbObjectReactor* const> reactors() const;

    /// The groups that acdbEntGet() reports: those of 39, 70, 90, 210 and 281 that the class has.
    virtual ResbufChain dxfGroups() const;

    /// After a deep clone, makes the copy refer to the copies of what the original refers to.
    virtual void translateIds(const AcDbIdMapping& mapping);

protected:
    AcDbObject();

    // A copy takes the values and the extended data, and shares the extension dictionary. Id, open state and
    // reactors stay with the original.
    AcDbObject(const AcDbObject& other);
    AcDbObject& operator=(const AcDbObject& other);

    /// Every setter calls this, or change(), before it writes, so that an aborted transaction can undo the
    /// change.
    void willChange() {
        if (stub_)
            noteChange(true);
    }

    template <class T>
    void change(T& field, std::type_identity_t<T> value) {
        if (stub_ && !isPlainlyEqual(field, value))
            noteChange(true);
        field = std::move(value);
    }

    template <class T>
    void changeProperty(T& field, std::type_identity_t<T> value) {
        if (stub_ && !isPlainlyEqual(field, value))
            noteChange(false);
        field = std::move(value);
    }

private:
    friend class ObjectStore;
    struct Extras;

    /// Only small values are compared: a list would take longer than saving the object.
    template <class T>
    static bool isPlainlyEqual(const T& a, const T& b) {
        if constexpr (std::is_trivially_copyable_v<T> && std::equality_comparable<T>)
            return a == b;
        else
            return false;
    }

    void noteChange(bool affectsExtents);
    Extras& extras();

    AcDbStub* stub_ = nullptr;
    std::unique_ptr<Extras> extras_; ///< What few objects have.
    mutable std::uint32_t sharedUses_ = 0;
    std::uint16_t openCount_ = 0;
    bool isOpenForWrite_ = false;
};

/// The object behind an id, without opening it. Null when there is none, or it is erased or not a T.
template <class T = AcDbObject>
T* objectOf(AcDbObjectId id) {
    const AcDbStub* stub = id.stub();
    if (!stub || stub->isErased)
        return nullptr;
    if constexpr (std::same_as<T, AcDbObject>)
        return stub->object;
    else
        return rxCast<T>(stub->object);
}

template <class T>
struct AcDbOpened {
    T* object = nullptr; ///< To be closed by the caller; null unless the status is eOk.
    Acad::ErrorStatus status = Acad::eOk;
};

template <class T = AcDbObject>
AcDbOpened<T> acdbOpenAcDbObject(AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false) {
    if (!id.isValid())
        return {nullptr, id.isNull() ? Acad::eNullObjectId : Acad::ePermanentlyErased};
    if (id.isErased() && !openErased)
        return {nullptr, Acad::eWasErased};
    T* object = rxCast<T>(id.stub()->object);
    if (!object)
        return {nullptr, Acad::eNotThatKindOfClass};
    object->open(mode);
    return {object, Acad::eOk};
}

/// The DXF groups of the object, as far as anybody reads them; empty when there is no such object.
ResbufChain acdbEntGet(AcDbObjectId id);

} // namespace sheetwright
