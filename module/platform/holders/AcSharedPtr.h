// Counted holders of heap objects that the host hands out, which are deleted at the last release.
#pragma once

#include "runtime/cad/rx/AcRxObject.h"

#include <concepts>
#include <memory>

namespace sheetwright {

template <class T>
class AcSharedPtr : public std::shared_ptr<T> {
public:
    AcSharedPtr() = default;

    template <std::derived_from<T> U>
    AcSharedPtr(std::unique_ptr<U> object) : std::shared_ptr<T>(std::move(object)) {}

    /// Takes what a class factory made; holds nothing when that is not a T.
    explicit AcSharedPtr(std::unique_ptr<AcRxObject> object)
        : std::shared_ptr<T>(rxCast<T>(std::move(object))) {}

    T* object() const { return this->get(); }
};

template <class Iterator>
class CountedIterator : public AcSharedPtr<Iterator> {
public:
    CountedIterator() = default;
    CountedIterator(std::unique_ptr<Iterator> iterator) : AcSharedPtr<Iterator>(std::move(iterator)) {}

    /// From the start of a block, a table or a dictionary, past what is erased.
    template <class Container>
    requires requires(const Container& container) { container.newIterator(); }
    explicit CountedIterator(const Container& container) : CountedIterator(container.newIterator()) {}
};

} // namespace sheetwright
