// A graphics state as an element keeps it. A page has few different states, so they are shared; the dash
// phase is kept apart because it differs from line to line.
#pragma once

#include "runtime/folium/api/ContentObject.h"
#include "runtime/folium/api/GraphicsState.h"

namespace sheetwright::folium {

class StoredState {
public:
    /// The state at the start of a page.
    StoredState();
    explicit StoredState(const GraphicsState& state);

    /// Equal states nearly always give the same object, which spares the writer a comparison.
    const GraphicsState& withoutPhase() const { return shared_->state; }
    Fixed dashPhase() const { return dashPhase_; }
    GraphicsState whole() const;
    /// Whether this is what the state would be stored as, which is quicker to tell than to store it again.
    bool holds(const GraphicsState& state) const;

    /// Once in a while this is false for equal states.
    bool sharesWith(const StoredState& other) const {
        return shared_ == other.shared_ && dashPhase_ == other.dashPhase_;
    }

    /// How far a stroke in this state can reach beyond its path.
    double strokeReach() const;

private:
    struct Shared : ContentObject {
        explicit Shared(const GraphicsState& value) : state(value) {}
        // Apart from the count of references, which the drawing thread changes while the writing aside reads
        // the state.
        alignas(64) const GraphicsState state;
    };

    static Ref<const Shared> intern(const GraphicsState& state);

    Ref<const Shared> shared_;
    Fixed dashPhase_ = 0;
};

GraphicsState defaultGState();

} // namespace sheetwright::folium
