// Where the elements of pages live. A page of a million elements makes and drops several for each thing
// drawn, and they come in a few sizes, so each size keeps the room of those dropped for the next: taking and
// giving back is a step along a list, and the room that a page has just let go is what its next elements use,
// while it is still in the processor's cache.
#pragma once

#include <cstddef>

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

} // namespace sheetwright::folium
