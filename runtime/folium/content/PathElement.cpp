#include "runtime/folium/content/PathElement.h"

#include "runtime/folium/core/Matrices.h"
#include "runtime/folium/core/Tables.h"

#include <algorithm>

namespace sheetwright::folium {

namespace {

Ref<Element> newPath() {
    return makeRef<PathElement>();
}

void setPathData(Element* path, PathData data) {
    as<PathElement>(path).setData(data);
}

void addPathSegment(Element* path, PathData segment) {
    as<PathElement>(path).append(segment);
}

void setPaintOp(Element* path, PaintOp op) {
    as<PathElement>(path).setPaintOp(op);
}

PathData pathData(const Element* path) {
    return as<PathElement>(path).data();
}

PaintOp pathPaintOp(const Element* path) {
    return as<PathElement>(path).paintOp();
}

} // namespace

void checkOperations(PathData data) {
    std::size_t position = 0;
    while (position < data.size() && (operandCount(data[position]) > 0 || data[position] == kClosePath))
        position += 1 + operandCount(data[position]);
    if (position != data.size())
        fail(ErrorCode::BadParameter, "path data are malformed");
}

void PathElement::setData(PathData data) {
    checkOperations(data);
    if (extra_ || data.size() > shortData_.size()) {
        extra().data.assign(data.begin(), data.end());
    } else {
        std::copy(data.begin(), data.end(), shortData_.begin());
        shortSize_ = static_cast<std::uint8_t>(data.size());
    }
}

void PathElement::append(PathData data) {
    checkOperations(data);
    ArenaVector<PathWord>& words = extra().data;
    words.insert(words.end(), data.begin(), data.end());
}

PathElement::Extra& PathElement::extra() {
    if (!extra_)
        extra_ =
            std::make_unique<Extra>(Extra{{}, {shortData_.begin(), shortData_.begin() + shortSize_}, {}});
    return *extra_;
}

// A curve stays within its control points.
Rect pathBounds(PathData words) {
    Rect bounds = Rect::none();
    for (std::size_t i = 0; i < words.size(); i += 1 + operandCount(words[i])) {
        const auto operand = [&](std::size_t index) { return fixedToFloat(words[i + 1 + index]); };
        if (words[i] == kRectangle) {
            bounds.add(Point{operand(0), operand(1)});
            bounds.add(Point{operand(0) + operand(2), operand(1) + operand(3)});
        } else {
            for (std::size_t k = 0; k < operandCount(words[i]); k += 2)
                bounds.add(Point{operand(k), operand(k + 1)});
        }
    }
    return bounds;
}

Rect PathElement::bounds(Extent extent) const {
    Rect bounds = pathBounds(data());
    if (extent == Extent::Ink && strokes(paintOp_))
        bounds = bounds.grownBy(state_.strokeReach());
    return isTransformed() ? matrixTransformRect(extra_->matrix, bounds) : bounds;
}

void addPathOperations(Tables& tables) {
    tables.pageCraft.newPath = elementEntry<newPath>;
    tables.pageCraft.setPathData = elementEntry<setPathData>;
    tables.pageCraft.addPathSegment = entry<addPathSegment>;
    tables.pageCraft.setPaintOp = elementEntry<setPaintOp>;
    tables.pageScan.pathData = entry<pathData>;
    tables.pageScan.pathPaintOp = entry<pathPaintOp>;
}

} // namespace sheetwright::folium
