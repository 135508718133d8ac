#include "runtime/folium/content/StoredState.h"

#include "runtime/folium/content/PaintResources.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sheetwright::folium {

namespace {

constexpr int kCacheBits = 12;

/// Folded one field after another, with no list for the compiler to build and walk for each element.
template <class... Fields>
std::uint64_t mixed(std::uint64_t hash, Fields... fields) {
    ((hash = (hash + static_cast<std::uint32_t>(fields)) * 0x9E3779B97F4A7C15), ...);
    return hash;
}

// Mixes the fields in which the states of a drawing usually differ.
std::size_t cacheSlot(const GraphicsState& state) {
    const auto& stroke = state.stroke.components;
    const auto& dashes = state.linePattern.values;
    const std::uint64_t hash =
        mixed(reinterpret_cast<std::uintptr_t>(state.extGState) ^
                  reinterpret_cast<std::uintptr_t>(state.fill.pattern),
              stroke[0], stroke[1], stroke[2], state.fill.components[0], state.lineWidth, dashes[0],
              dashes[1], static_cast<Fixed>(state.linePattern.count + state.flags));
    return hash >> (64 - kCacheBits);
}

/// Whether the state is all that would be shared of it, as nearly every state is.
bool isSharedWhole(const GraphicsState& state) {
    return state.linePattern.phase == 0 && state.linePattern.count <= LinePattern::kCapacity;
}

/// All but the dash phase, with no more dashes than are kept.
GraphicsState sharedPart(const GraphicsState& state) {
    GraphicsState common = state;
    common.linePattern.phase = 0;
    common.linePattern.count = std::min(common.linePattern.count, LinePattern::kCapacity);
    return common;
}

} // namespace

StoredState::StoredState() {
    static const Ref<const Shared> initial = intern(defaultGState());
    shared_ = initial;
}

StoredState::StoredState(const GraphicsState& state)
    : shared_(isSharedWhole(state) ? intern(state) : intern(sharedPart(state))),
      dashPhase_(state.linePattern.phase) {}

bool StoredState::holds(const GraphicsState& state) const {
    if (state.linePattern.phase != dashPhase_)
        return false;
    return isSharedWhole(state) ? shared_->state == state : shared_->state == sharedPart(state);
}

// A cache rather than a complete table: a collision costs one more copy, and the size is bounded. The
// pointers inside a state are only compared here, so it does no harm that an entry outlives its document.
Ref<const StoredState::Shared> StoredState::intern(const GraphicsState& state) {
    static std::array<Ref<const Shared>, 1 << kCacheBits> cache;
    Ref<const Shared>& slot = cache[cacheSlot(state)];
    if (!slot || slot->state != state)
        slot = makeRef<const Shared>(state);
    return slot;
}

GraphicsState StoredState::whole() const {
    GraphicsState state = shared_->state;
    state.linePattern.phase = dashPhase_;
    return state;
}

double StoredState::strokeReach() const {
    const GraphicsState& state = shared_->state;
    const double miter = state.lineJoin == LineJoin::Miter ? fixedToFloat(state.miterLimit) : 1;
    return std::abs(fixedToFloat(state.lineWidth)) / 2 * std::max(miter, std::numbers::sqrt2);
}

GraphicsState defaultGState() {
    return {.fill = {&deviceGray()}, .stroke = {&deviceGray()}};
}

} // namespace sheetwright::folium
