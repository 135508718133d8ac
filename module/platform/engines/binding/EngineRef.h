// One reference on an object of an engine. Every handle of this folder is one of these.
#pragma once

#include <utility>

namespace sheetwright {

/// `addRef` may refuse an object, by throwing or by giving false, which leaves the handle null.
/// Neither function is called for null.
template <class T, auto addRef, auto release>
class EngineRef {
public:
    EngineRef() = default;
    explicit EngineRef(T* object) : object_(object && addRef(object) ? object : nullptr) {}
    EngineRef(const EngineRef& other) : EngineRef(other.object_) {}
    EngineRef(EngineRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~EngineRef() {
        if (object_)
            release(object_);
    }

    EngineRef& operator=(EngineRef other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    /// Takes over a reference that came with the object.
    static EngineRef adopt(T* object) {
        EngineRef handle;
        handle.object_ = object;
        return handle;
    }

    /// Hands the reference to the caller.
    T* detach() { return std::exchange(object_, nullptr); }

    T* get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

} // namespace sheetwright
