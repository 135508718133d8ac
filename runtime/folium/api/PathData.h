// Path operator data: 32-bit words, each operator followed by its operands in 16.16 page points.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace sheetwright::folium {

using PathWord = std::int32_t;
using PathData = std::span<const PathWord>;

/// The operators are plain words so that data can be written as {kMoveTo, x, y, kLineTo, x, y}.
enum PathOperator : PathWord {
    kMoveTo = 0,    // x, y
    kLineTo = 1,    // x, y
    kCurveTo = 2,   // x1, y1, x2, y2, x3, y3
    kRectangle = 5, // x, y, width, height
    kClosePath = 6,
};

constexpr std::size_t operandCount(PathWord pathOperator) {
    switch (pathOperator) {
    case kMoveTo:
    case kLineTo:
        return 2;
    case kCurveTo:
        return 6;
    case kRectangle:
        return 4;
    default:
        return 0;
    }
}

/// How a path is painted. A plain fill is even-odd, so that islands stay empty; so is a clip unless its path
/// says otherwise.
enum class PaintOp : std::uint8_t {
    None = 0,
    Stroke = 1,
    WindingFill = 2,
    WindingFillAndStroke = 3,
    Fill = 4,
    FillAndStroke = 5,
};

constexpr bool strokes(PaintOp op) {
    return op == PaintOp::Stroke || op == PaintOp::FillAndStroke || op == PaintOp::WindingFillAndStroke;
}

constexpr bool fills(PaintOp op) {
    return op != PaintOp::None && op != PaintOp::Stroke;
}

constexpr bool windsNonZero(PaintOp op) {
    return op == PaintOp::WindingFill || op == PaintOp::WindingFillAndStroke;
}

} // namespace sheetwright::folium
