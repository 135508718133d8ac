// The lists of elements of one kind that were dropped on a thread, emptied, for the elements made next on it:
// a page makes many elements that each hold a list, which would otherwise take and grow one of its own.
#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <utility>

namespace sheetwright::folium {

/// Keeps as many as `kKept` lists, none of them with room for more than `kLongestKept` items: a longer list
/// is rare enough to let go. The lists go with their thread; a list dropped after that, as the process ends,
/// is let go.
template <class List, std::size_t kKept, std::size_t kLongestKept>
class SpareLists {
public:
    /// A list kept before, or else a new one with room for `usualLength` items.
    static List take(std::size_t usualLength) {
        if (store && store->count > 0)
            return std::move(store->lists[--store->count]);
        List list;
        list.reserve(usualLength);
        return list;
    }

    /// Empties the list, and keeps its room where there is room for it.
    static void keep(List& list) noexcept {
        if (!store && !gone) {
            (void)&owner; // to be made, and so to end with the thread
            store = new (std::nothrow) Store;
        }
        if (store && store->count < kKept && list.capacity() <= kLongestKept) {
            list.clear();
            store->lists[store->count++] = std::move(list);
        }
    }

private:
    struct Store {
        std::array<List, kKept> lists;
        std::size_t count = 0;
    };
    struct Owner {
        ~Owner() {
            delete std::exchange(store, nullptr);
            gone = true;
        }
    };

    static inline thread_local Store* store = nullptr;
    static inline thread_local bool gone = false;
    static inline thread_local Owner owner;
};

} // namespace sheetwright::folium
