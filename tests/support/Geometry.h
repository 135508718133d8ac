// The little geometry that tests need, kept apart from the program's so that one checks the other.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

namespace sheetwright::test {

constexpr double kPointsPerMillimetre = 72 / 25.4;

struct Point {
    double x = 0;
    double y = 0;
    double z = 0;
};

inline double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

inline std::ostream& operator<<(std::ostream& out, Point point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

/// Starts empty and grows around what is added.
struct Box {
    Point min{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    Point max{-min.x, -min.y};

    void add(Point point) {
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    bool isEmpty() const { return min.x > max.x; }
    double width() const { return max.x - min.x; }
    double height() const { return max.y - min.y; }
    Point centre() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
    bool contains(Point p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

inline std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << box.min << " to " << box.max;
}

/// The page point that lies so many millimetres from the lower left corner of the paper.
constexpr Point paper(double x, double y) {
    return {x * kPointsPerMillimetre, y * kPointsPerMillimetre};
}

/// The page point of a model point, under the page set-up that a `Drawing` starts with.
constexpr Point model(double x, double y) {
    return paper(x + 210, y + 148.5);
}

MATCHER_P2(IsWithin, tolerance, expected, "") {
    return distance(arg, expected) <= tolerance;
}

/// Matches a point within a twentieth of a point.
inline auto IsAt(Point expected) {
    return IsWithin(0.05, expected);
}

} // namespace sheetwright::test
