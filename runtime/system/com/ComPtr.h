// COM objects and the counted pointer that holds them. An interface is an abstract class with a
// `static constexpr Guid kIid`; a class implements interfaces by deriving from `ComObject`.
#pragma once

#include "runtime/system/com/ComError.h"
#include "runtime/system/com/Guid.h"

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace sheetwright {

class IUnknown {
public:
    static constexpr Guid kIid{"{00000000-0000-0000-C000-000000000046}"};

    virtual HResult QueryInterface(const Guid& iid, void** result) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

/// Holds one reference. A call through an empty pointer raises E_POINTER.
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    /// Adds a reference of its own.
    explicit ComPtr(T* object) : object_(object) {
        if (object_)
            object_->AddRef();
    }
    ComPtr(const ComPtr& other) : ComPtr(other.object_) {}
    ComPtr(ComPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> ComPtr(const ComPtr<Derived>& other) : ComPtr(other.get()) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~ComPtr() {
        if (object_)
            object_->Release();
    }

    /// Takes over a reference that the caller owns.
    static ComPtr adopt(T* object) {
        ComPtr pointer;
        pointer.object_ = object;
        return pointer;
    }

    T* get() const { return object_; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!object_)
            throw ComError(E_POINTER);
        return object_;
    }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const ComPtr&) const = default;

    /// Another interface of the same object; empty when it has none, or when this pointer is empty.
    template <class Interface>
    ComPtr<Interface> query(const Guid& iid = Interface::kIid) const {
        void* result = nullptr;
        if (!object_ || failed(object_->QueryInterface(iid, &result)))
            return nullptr;
        return ComPtr<Interface>::adopt(static_cast<Interface*>(result));
    }

private:
    T* object_ = nullptr;
};

class IDispatch;

/// Counts references and answers for the listed interfaces. The first of them is the object's identity.
template <class First, class... Others>
class ComObject : public First, public Others... {
public:
    HResult QueryInterface(const Guid& iid, void** result) override {
        if (!result)
            return E_POINTER;
        *result = findInterface(iid);
        if (!*result)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    std::uint32_t AddRef() override { return ++references_; }

    std::uint32_t Release() override {
        const std::uint32_t left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    virtual void* findInterface(const Guid& iid) {
        First* identity = this;
        if (iid == IUnknown::kIid)
            return static_cast<IUnknown*>(identity);
        if constexpr (requires { First::kDispatchIid; })
            if (iid == First::kDispatchIid)
                return static_cast<IDispatch*>(identity);
        void* found = iid == First::kIid ? identity : nullptr;
        ((found = iid == Others::kIid ? static_cast<Others*>(this) : found), ...);
        return found;
    }

private:
    std::atomic<std::uint32_t> references_ = 1;
};

template <class T, class... Arguments>
ComPtr<T> makeComObject(Arguments&&... arguments) {
    return ComPtr<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}

} // namespace sheetwright
