// The base of every object that an engine hands out by pointer: it ends with its last reference.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace sheetwright::engines {

class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

    std::uint32_t addRef() { return ++references_; }
    void release() {
        if (--references_ == 0)
            std::default_delete<Counted>()(this);
    }

private:
    std::uint32_t references_ = 0;
};

/// A new object without a reference.
template <class T, class... Arguments>
T* create(Arguments&&... arguments) {
    return std::make_unique<T>(std::forward<Arguments>(arguments)...).release();
}

template <class T>
T* referenced(T* object) {
    if (object)
        object->addRef();
    return object;
}

template <class T>
void addRef(T* object) {
    referenced(object);
}

template <class T>
void release(T* object) {
    if (object)
        object->release();
}

struct ReleaseCounted {
    void operator()(Counted* object) const { object->release(); }
};

/// One reference, for an engine's own use.
template <class T>
using Held = std::unique_ptr<T, ReleaseCounted>;

} // namespace sheetwright::engines
