// A shading that a page came with. It paints all that its clip lets through.
#pragma once

#include "runtime/folium/content/Elements.h"
#include "runtime/folium/content/StoredState.h"

namespace sheetwright::folium {

class ShadingElement : public ElementBase {
public:
    ShadingElement(Object dictionary, const Matrix& matrix, const GraphicsState& graphicsState)
        : ElementBase(ElementType::Shading), shading(dictionary), state(graphicsState), matrix_(matrix) {}

    Matrix matrix() const override { return matrix_; }
    void setMatrix(const Matrix& matrix) override { matrix_ = matrix; }

    Rect bounds(Extent) const override {
        constexpr double kFar = 32767;
        return clip ? clip->bounds() : Rect{-kFar, -kFar, kFar, kFar};
    }

    const Object shading;
    const StoredState state;

private:
    Matrix matrix_;
};

} // namespace sheetwright::folium
