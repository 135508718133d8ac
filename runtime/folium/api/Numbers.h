// The numbers that cross to the PDF library: 16.16 fixed values for path data and graphics states, doubles
// for points, rectangles and matrices, whose range a placement easily exceeds.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace sheetwright::folium {

using Fixed = std::int32_t;

inline constexpr Fixed kFixedOne = 0x10000;

/// Rounds to the nearest value and saturates. Not-a-number gives 0.
constexpr Fixed floatToFixed(double value) {
    constexpr double kLargest = std::numeric_limits<Fixed>::max();
    const double scaled = value * kFixedOne;
    if (scaled >= 0)
        return static_cast<Fixed>(std::min(scaled + 0.5, kLargest));
    return scaled < 0 ? static_cast<Fixed>(std::max(scaled - 0.5, -kLargest)) : 0;
}

constexpr double fixedToFloat(Fixed value) {
    return static_cast<double>(value) / kFixedOne;
}

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;

    /// The rectangle that holds nothing, from which a bounding box grows.
    static constexpr Rect none() {
        constexpr double kFar = std::numeric_limits<double>::infinity();
        return {kFar, kFar, -kFar, -kFar};
    }

    constexpr bool isEmpty() const { return !(left <= right && bottom <= top); }
    constexpr double width() const { return right - left; }
    constexpr double height() const { return top - bottom; }

    constexpr void add(const Rect& other) {
        *this = {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                 std::max(top, other.top)};
    }
    constexpr void add(Point point) { add(Rect{point.x, point.y, point.x, point.y}); }

    constexpr Rect intersection(const Rect& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
    constexpr Rect grownBy(double margin) const {
        return {left - margin, bottom - margin, right + margin, top + margin};
    }

    bool operator==(const Rect&) const = default;
};

struct Quad {
    Point upperLeft;
    Point upperRight;
    Point lowerLeft;
    Point lowerRight;
};

/// Maps (x, y) to (a x + c y + h, b x + d y + v).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double h = 0;
    double v = 0;

    static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }

    bool operator==(const Matrix&) const = default;
};

} // namespace sheetwright::folium
