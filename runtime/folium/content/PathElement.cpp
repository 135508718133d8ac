/*
 * Keeps a path as a flat row of words, each operation word followed by its operands, and works out
 * its bounds. The functions in the unnamed namespace pass calls on a plain `Element` to
 * `PathElement`, and `addPathOperations` puts them into the tables. The element checks its words
 * before storing them, so `pathBounds` can walk them unchecked. They start in the small array
 * inside the element and move to the list at most once, never back.
 */
#include "runtime/folium/content/PathElement.h"

#include "runtime/folium/core/Matrices.h"
#include "runtime/folium/core/Tables.h"

#include <algorithm>

namespace sheetwright::folium {

namespace {

Ref<Element> newPath() {
    return makeRef<PathElement>();
}

Ref<Element> newPaintedPath(PathData data, const GraphicsState& state, PaintOp op) {
    return makeRef<PathElement>(data, state, op);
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

// A word without operands, other than `kClosePath`, stops the walk early, and an operation cut
// short carries it past the end. Either way `position` misses the size: an operation with two
// operands, of which one is there, gives 3 for a size of 2. Empty data pass.
void checkOperations(PathData data) {
    std::size_t position = 0;
    while (position < data.size() && (operandCount(data[position]) > 0 || data[position] == kClosePath))
        position += 1 + operandCount(data[position]);
    if (position != data.size())
        fail(ErrorCode::BadParameter, "path data are malformed");
}

PathElement::PathElement(PathData data, const GraphicsState& state, PaintOp op)
    : ElementBase(kType), state_(state), paintOp_(op) {
    setData(data);
}

void PathElement::setData(PathData data) {
    // Comes first so that malformed data leave the old path as it was.
    checkOperations(data);
    // A path that went long stays long even for a few words, since `data()` chooses the store by
    // `isLong_`.
    if (isLong_ || data.size() > shortData_.size()) {
        // Sized first and then copied whole, which the arena's lists would otherwise copy word by word.
        longData_.resize(data.size());
        std::copy(data.begin(), data.end(), longData_.begin());
        isLong_ = true;
    } else {
        std::copy(data.begin(), data.end(), shortData_.begin());
        shortSize_ = static_cast<std::uint8_t>(data.size());
    }
}

// Goes to the list even where the array had room for the result.
void PathElement::append(PathData data) {
    checkOperations(data);
    ArenaVector<PathWord>& words = longData();
    words.insert(words.end(), data.begin(), data.end());
}

ArenaVector<PathWord>& PathElement::longData() {
    if (!isLong_) {
        // Only the first `shortSize_` words count; those behind them may be left from longer data
        // set earlier.
        longData_.assign(shortData_.begin(), shortData_.begin() + shortSize_);
        isLong_ = true;
    }
    return longData_;
}

// Made by the first `setMatrix`; until then a null pointer stands for the identity.
PathElement::Extra& PathElement::extra() {
    if (!extra_)
        extra_ = std::make_unique<Extra>();
    return *extra_;
}

// A curve stays within its control points.
Rect pathBounds(PathData words) {
    Rect bounds = Rect::none();
    for (std::size_t i = 0; i < words.size(); i += 1 + operandCount(words[i])) {
        const auto operand = [&](std::size_t index) { return fixedToFloat(words[i + 1 + index]); };
        // The operands are a corner, a width and a height, either of which may be negative: 10 20
        // 30 -5 adds (10, 20) and (40, 15).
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
    // Grown before the matrix is applied, so that the stroke is scaled with the path. A line width
    // of 2 with miter joins and a limit of 10 adds 10 on each side.
    if (extent == Extent::Ink && strokes(paintOp_))
        bounds = bounds.grownBy(state_.strokeReach());
    return isTransformed() ? matrixTransformRect(extra_->matrix, bounds) : bounds;
}

void addPathOperations(Tables& tables) {
    tables.pageCraft.newPath = elementEntry<newPath>;
    tables.pageCraft.setPathData = elementEntry<setPathData>;
    tables.pageCraft.addPathSegment = entry<addPathSegment>;
    tables.pageCraft.setPaintOp = elementEntry<setPaintOp>;
    tables.pageCraft.newPaintedPath = elementEntry<newPaintedPath>;
    tables.pageScan.pathData = entry<pathData>;
    tables.pageScan.pathPaintOp = entry<pathPaintOp>;
}

} // namespace sheetwright::folium
