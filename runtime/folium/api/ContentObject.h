// The reference-counted objects that pages are made of, and their holder. An operation that makes one returns
// a Ref; dropping the Ref releases the object. A plain pointer is only borrowed.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace sheetwright::folium {

class ContentObject {
public:
    ContentObject(const ContentObject&) = delete;
    ContentObject& operator=(const ContentObject&) = delete;

    void acquire() const { ++references_; }
    void release() const {
        if (--references_ == 0)
            delete this;
    }

protected:
    ContentObject() = default;
    virtual ~ContentObject() = default;

private:
    mutable std::uint32_t references_ = 0;
};

/// A path, a text, an image, a form placement, a shading or a container.
class Element : public ContentObject {
protected:
    Element() = default;
};

/// The elements of a page, a form or a container, in painting order.
class Content : public ContentObject {
protected:
    Content() = default;
};

/// The area common to a list of paths.
class Clip : public ContentObject {
protected:
    Clip() = default;
};

class Font : public ContentObject {
protected:
    Font() = default;
};

/// A path that many elements paint, such as a letter of a stroke font, kept once for all of them.
class Figure : public ContentObject {
protected:
    Figure() = default;
};

enum class ElementType : std::uint8_t {
    Text = 1,
    Path = 2,
    Image = 3,
    Form = 4,
    Shading = 5,
    FigureRow = 6,
    Container = 12
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object_)
            object_->acquire();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_)
            object_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

template <class T, class... Arguments>
Ref<T> makeRef(Arguments&&... arguments) {
    return Ref<T>(new T(std::forward<Arguments>(arguments)...));
}

} // namespace sheetwright::folium
