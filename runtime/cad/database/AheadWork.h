// Work that an entity hands to the worker threads, for a loop over many entities to find its result made
// when it comes to the entity.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace sheetwright {

/// What a loop does with each entity, and so what it has made for it ahead.
enum class AheadUse : std::uint8_t { Measuring, Drawing };

/// What a worker made for an entity; each kind of entity knows what it made.
class MadeAhead {
public:
    virtual ~MadeAhead() = default;
};

/// What an entity answers a loop that looks ahead: work for a worker, none, or that it can only tell once
/// the loop has come to it, as when the work would need what the entity itself first sets up.
struct AheadWork {
    /// Run on a worker. It may make nothing, for the entity to do the work itself as usual.
    std::function<std::unique_ptr<MadeAhead>()> make;
    /// An owner of what the work reads besides the entity, of which the loop keeps a copy until the work is
    /// done; it need last only until the loop asks the next entity. Entities side by side often share it,
    /// and the loop then copies it once. A work that holds only a pointer to what it reads and one to its
    /// entity takes no memory of its own.
    const std::shared_ptr<const void>* reads = nullptr;
    bool isLater = false;

    static AheadWork later() { return {.isLater = true}; }
};

} // namespace sheetwright
