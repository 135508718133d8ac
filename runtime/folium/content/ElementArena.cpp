#include "runtime/folium/content/ElementArena.h"

#include <array>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace sheetwright::folium {

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 256; // larger objects are rare, and go to the heap
constexpr std::size_t kBlockSize = 64 << 10;

struct FreeRoom {
    FreeRoom* next;
};

// The blocks stay until the process ends, because an element may be dropped on another thread than the one
// that made it: its room then joins that thread's lists.
class Blocks {
public:
    std::byte* add() {
        const std::lock_guard lock(mutex_);
        return blocks_.emplace_back(new std::byte[kBlockSize]).get();
    }

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
};

Blocks& blocks() {
    static Blocks* const all = new Blocks; // never destroyed, so that elements may outlive every static
    return *all;
}

// Each thread takes from lists of its own, so that the arena needs no lock.
class Rooms {
public:
    void* take(std::size_t size) {
        FreeRoom*& free = free_[classOf(size)];
        if (FreeRoom* room = free) {
            free = room->next;
            return room;
        }
        return carve(roundedUp(size));
    }

    void give(void* room, std::size_t size) noexcept {
        FreeRoom*& free = free_[classOf(size)];
        free = new (room) FreeRoom{free};
    }

private:
    static std::size_t roundedUp(std::size_t size) { return (size + kGrain - 1) / kGrain * kGrain; }
    static std::size_t classOf(std::size_t size) { return roundedUp(size) / kGrain; }

    void* carve(std::size_t size) {
        if (static_cast<std::size_t>(end_ - next_) < size) {
            next_ = blocks().add();
            end_ = next_ + kBlockSize;
        }
        return std::exchange(next_, next_ + size);
    }

    std::array<FreeRoom*, kLargest / kGrain + 1> free_{};
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
};

thread_local Rooms rooms;

} // namespace

void* ElementArena::allocate(std::size_t size) {
    return size <= kLargest ? rooms.take(size) : ::operator new(size);
}

void ElementArena::release(void* room, std::size_t size) noexcept {
    if (size <= kLargest)
        rooms.give(room, size);
    else
        ::operator delete(room, size);
}

} // namespace sheetwright::folium
