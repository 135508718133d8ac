// Where the elements of pages live. A page of a million elements makes and drops several for each thing
// drawn, and they come in a few sizes, so each size keeps the room of those dropped for the next: taking and
// giving back is a step along a list, and the room that a page has just let go is what its next elements use,
// while it is still in the processor's cache.
#pragma once

#include <cstddef>
#include <vector>

namespace sheetwright::folium {

class ElementArena {
public:
    static void* allocate(std::size_t size);
    static void release(void* room, std::size_t size) noexcept;
};

/// A base that puts a kind of element into the arena.
struct InElementArena {
    static void* operator new(std::size_t size) { return ElementArena::allocate(size); }
    static void operator delete(void* room, std::size_t size) noexcept { ElementArena::release(room, size); }
};

/// Puts the room of a list into the arena, since most lists that elements hold are short: a container's
/// single element, or the curves of a circle.
template <class T>
struct ArenaAllocator {
    using value_type = T;

    ArenaAllocator() = default;
    template <class Other>
    constexpr ArenaAllocator(const ArenaAllocator<Other>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(ElementArena::allocate(count * sizeof(T))); }
    void deallocate(T* room, std::size_t count) noexcept { ElementArena::release(room, count * sizeof(T)); }

    template <class Other>
    constexpr bool operator==(const ArenaAllocator<Other>&) const noexcept {
        return true;
    }
};

template <class T>
using ArenaVector = std::vector<T, ArenaAllocator<T>>;

} // namespace sheetwright::folium
