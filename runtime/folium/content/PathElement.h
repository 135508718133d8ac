// A path. A page may hold a million, most of them single lines, so one line fits into the element itself.
#pragma once

#include "runtime/folium/api/PathData.h"
#include "runtime/folium/content/Elements.h"
#include "runtime/folium/content/StoredState.h"

#include <array>
#include <memory>
#include <vector>

namespace sheetwright::folium {

/// Within the control points of the curves, untransformed.
Rect pathBounds(PathData data);

/// Fails unless the data are whole operations.
void checkOperations(PathData data);

class PathElement : public ElementBase, public InElementArena {
public:
    static constexpr ElementType kType = ElementType::Path;

    PathElement() : ElementBase(kType) {}
    /// Fails as `setData` does.
    PathElement(PathData data, const GraphicsState& state, PaintOp op);

    /// Always whole operations.
    PathData data() const { return isLong_ ? PathData(longData_) : PathData(shortData_.data(), shortSize_); }
    void setData(PathData data);
    void append(PathData data);

    PaintOp paintOp() const { return paintOp_; }
    void setPaintOp(PaintOp op) { paintOp_ = op; }

    const StoredState& state() const { return state_; }
    GraphicsState graphicsState() const override { return state_.whole(); }
    void setGraphicsState(const GraphicsState& state) override { state_ = StoredState(state); }

    bool isTransformed() const { return extra_ && extra_->matrix != Matrix(); }
    Matrix matrix() const override { return extra_ ? extra_->matrix : Matrix(); }
    void setMatrix(const Matrix& matrix) override { extra().matrix = matrix; }

    Rect bounds(Extent extent) const override;

private:
    struct Extra : InElementArena {
        Matrix matrix;
    };

    Extra& extra();
    /// Moves the data out of the element, where there is no more room.
    ArenaVector<PathWord>& longData();

    [[no_unique_address]] StoredState state_;
    std::uint8_t shortSize_ = 0;
    bool isLong_ = false;
    PaintOp paintOp_ = PaintOp::None;
    std::array<PathWord, 6> shortData_{};
    ArenaVector<PathWord> longData_; ///< in one piece of room, filled at once
    std::unique_ptr<Extra> extra_;
};

} // namespace sheetwright::folium
