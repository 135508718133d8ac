// The root of the host's run-time classes, and the descriptor that each such class has.
//
// To add a class, write RX_DECLARE_CLASS(Name); at the top of its body and RX_DEFINE_CLASS(Name, Parent,
// u"DXFNAME"); in its source file. Creating, cloning and undoing use its ordinary default constructor, copy
// constructor and assignment, where it has them.
#pragma once

#include "runtime/cad/rx/ErrorStatus.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace sheetwright {

class AcRxClass;

class AcRxObject {
public:
    virtual ~AcRxObject() = default;

    static AcRxClass* desc();

    /// The object's exact class.
    virtual AcRxClass* isA() const;
    bool isKindOf(const AcRxClass* rxClass) const;

    /// A copy that is in no database, or null when the class cannot be copied. See also cloneOf().
    std::unique_ptr<AcRxObject> clone() const;

    /// Takes over the values, but not the identity, of an object of exactly the same class.
    virtual Acad::ErrorStatus copyFrom(const AcRxObject& other);

    /// The protocol extension of that kind which the object's class or its nearest ancestor has, or null.
    AcRxObject* queryX(const AcRxClass* protocol) const;

protected:
    AcRxObject() = default;
    AcRxObject(const AcRxObject&) = default;
    AcRxObject& operator=(const AcRxObject&) = default;
};

/// What can be done with a class whose type is not known. An operation that the class lacks is null.
struct AcRxOperations {
    std::unique_ptr<AcRxObject> (*create)() = nullptr;
    std::unique_ptr<AcRxObject> (*copy)(const AcRxObject& source) = nullptr;
    void (*assign)(AcRxObject& target, const AcRxObject& source) = nullptr;

    template <class T>
    static AcRxOperations of() {
        AcRxOperations operations;
        if constexpr (std::is_default_constructible_v<T>)
            operations.create = []() -> std::unique_ptr<AcRxObject> { return std::make_unique<T>(); };
        if constexpr (std::is_copy_constructible_v<T> && std::is_copy_assignable_v<T>) {
            operations.copy = [](const AcRxObject& source) -> std::unique_ptr<AcRxObject> {
                return std::make_unique<T>(static_cast<const T&>(source));
            };
            operations.assign = [](AcRxObject& target, const AcRxObject& source) {
                static_cast<T&>(target) = static_cast<const T&>(source);
            };
        }
        return operations;
    }
};

class AcRxClass final : public AcRxObject {
public:
    /// Enters the class in the class dictionary. The names must outlive it.
    AcRxClass(std::u16string_view name, AcRxClass* parent, std::u16string_view dxfName,
              AcRxOperations operations);
    AcRxClass(const AcRxClass&) = delete;
    AcRxClass& operator=(const AcRxClass&) = delete;

    std::u16string_view name() const { return name_; }
    std::u16string_view dxfName() const { return dxfName_; }
    void setParent(AcRxClass* parent) { parent_ = parent; }
    const AcRxOperations& operations() const { return operations_; }

    /// A small number of this class alone, so that a table by class can be a vector.
    std::size_t index() const { return index_; }

    /// True for the class itself too.
    bool isDerivedFrom(const AcRxClass* ancestor) const {
        for (const AcRxClass* rxClass = this; rxClass; rxClass = rxClass->parent_)
            if (rxClass == ancestor)
                return true;
        return false;
    }

    /// A new object of the class, or null when it has no default constructor.
    std::unique_ptr<AcRxObject> create() const { return operations_.create ? operations_.create() : nullptr; }

    /// Gives the class and its descendants a protocol extension, which the caller keeps alive.
    void addX(const AcRxClass* protocol, AcRxObject* extension);
    AcRxObject* queryX(const AcRxClass* protocol) const;

private:
    AcRxClass* parent_;
    std::size_t index_;
    std::u16string_view name_;
    std::u16string_view dxfName_;
    AcRxOperations operations_;
    std::vector<std::pair<const AcRxClass*, AcRxObject*>> extensions_;
};

inline bool AcRxObject::isKindOf(const AcRxClass* rxClass) const {
    return isA()->isDerivedFrom(rxClass);
}

/// The object as a T, or null when it is null or of another class.
template <class T>
T* rxCast(AcRxObject* object) {
    return object && object->isKindOf(T::desc()) ? static_cast<T*>(object) : nullptr;
}

template <class T>
const T* rxCast(const AcRxObject* object) {
    return rxCast<T>(const_cast<AcRxObject*>(object));
}

/// The same for an owned object, which is deleted when it is of another class.
template <class T>
std::unique_ptr<T> rxCast(std::unique_ptr<AcRxObject> object) {
    return std::unique_ptr<T>(rxCast<T>(object.get()) ? static_cast<T*>(object.release()) : nullptr);
}

/// A copy of the object's exact class.
template <class T>
std::unique_ptr<T> cloneOf(const T& object) {
    return std::unique_ptr<T>(static_cast<T*>(object.clone().release()));
}

} // namespace sheetwright

#define RX_DECLARE_CLASS(Class)                                                                              \
public:                                                                                                      \
    static AcRxClass* desc() {                                                                               \
        return &rxClass_;                                                                                    \
    }                                                                                                        \
    static Class* cast(AcRxObject* object) {                                                                 \
        return rxCast<Class>(object);                                                                        \
    }                                                                                                        \
    static const Class* cast(const AcRxObject* object) {                                                     \
        return rxCast<Class>(object);                                                                        \
    }                                                                                                        \
    AcRxClass* isA() const override;                                                                         \
                                                                                                             \
private:                                                                                                     \
    static AcRxClass rxClass_

#define RX_DEFINE_CLASS(Class, Parent, dxfName)                                                              \
    AcRxClass* Class::isA() const {                                                                          \
        return &rxClass_;                                                                                    \
    }                                                                                                        \
    AcRxClass Class::rxClass_(u"" #Class, Parent::desc(), dxfName, AcRxOperations::of<Class>())
