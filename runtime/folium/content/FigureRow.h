// Figures that recur, such as the letters of stroke text, and the rows in which a page paints them: a row
// holds a state once and each letter of a text as little more than a reference and a place.
#pragma once

#include "runtime/folium/api/PathData.h"
#include "runtime/folium/content/Elements.h"
#include "runtime/folium/content/StoredState.h"

#include <cstdint>
#include <vector>

namespace sheetwright::folium {

class FigureData : public Figure {
public:
    explicit FigureData(PathData data) : data_(data.begin(), data.end()) {}

    PathData data() const { return data_; }

    /// Where the forms of one document keep what they know of the figure, so that a placement finds its form
    /// without looking up the data.
    struct FormSlot {
        std::uint64_t forms = 0; ///< which forms: none, or a number that no others have had
        std::uint8_t paintOp = 0;
        void* entry = nullptr;
    };
    FormSlot& formSlot() const { return formSlot_; }

private:
    std::vector<PathWord> data_;
    mutable FormSlot formSlot_;
};

class FigureRowElement : public ElementBase, public InElementArena {
public:
    static constexpr ElementType kType = ElementType::FigureRow;
    static constexpr std::size_t kUsualLength = 16; ///< the letters of a word or two

    struct Placement {
        Ref<const FigureData> figure;
        Matrix matrix;
    };
    using Placements = std::vector<Placement>;

    /// The list takes the room of one that a row dropped before it, as large as that row's grew.
    FigureRowElement(const GraphicsState& state, PaintOp op);
    ~FigureRowElement() override;

    const StoredState& state() const { return state_; }
    PaintOp paintOp() const { return op_; }
    GraphicsState graphicsState() const override { return state_.whole(); }
    void setGraphicsState(const GraphicsState& state) override { state_ = StoredState(state); }

    Rect bounds(Extent extent) const override;

    Placements placements;

private:
    StoredState state_;
    PaintOp op_;
};

} // namespace sheetwright::folium
