// Boxes along the axes, in space and in the plane. A new box is empty and not valid until a point is added.
#pragma once

#include "runtime/cad/geometry/AcGePoint3d.h"

namespace sheetwright {

// Keeps a box as its low and high corner and grows it as points and other boxes are added. Both
// classes start inside out, with the low corner at the largest double and the high one at its
// negative, so the first ordinary point replaces both and emptiness needs no flag. A box is added
// by passing its two corners to addPoint, and the box in space builds its moving and growing on
// that. Sizes and centres make sense for a valid box, so check isValid before using them.
class AcDbExtents2d {
public:
    constexpr AcDbExtents2d() = default;
    constexpr AcDbExtents2d(const AcGePoint2d& min, const AcGePoint2d& max) : min_(min), max_(max) {}

    constexpr bool operator==(const AcDbExtents2d&) const = default;
    constexpr const AcGePoint2d& minPoint() const { return min_; }
    constexpr const AcGePoint2d& maxPoint() const { return max_; }
    // A single point makes a valid box of zero width and height, hence >= and not >.
    constexpr bool isValid() const { return max_.x >= min_.x && max_.y >= min_.y; }
    // An empty box overflows here to minus infinity.
    constexpr double width() const { return max_.x - min_.x; }
    constexpr double height() const { return max_.y - min_.y; }
    constexpr AcGePoint2d center() const { return midpoint(min_, max_); }

    constexpr bool contains(const AcGePoint2d& p) const {
        return p.x >= min_.x && p.x <= max_.x && p.y >= min_.y && p.y <= max_.y;
    }
    constexpr bool contains(const AcDbExtents2d& box) const {
        return contains(box.min_) && contains(box.max_);
    }
    // The bounds are inclusive, so boxes that just touch intersect: 0 to 5 and 5 to 9 meet at 5.
    constexpr bool intersects(const AcDbExtents2d& box) const {
        return box.min_.x <= max_.x && box.max_.x >= min_.x && box.min_.y <= max_.y && box.max_.y >= min_.y;
    }
    // A negative margin shrinks the box and can turn it inside out: a width of 4 with margin -3
    // becomes -2, which is no longer valid.
    constexpr AcDbExtents2d grownBy(double margin) const {
        return {min_ - AcGeVector2d{margin, margin}, max_ + AcGeVector2d{margin, margin}};
    }

    constexpr void addPoint(const AcGePoint2d& p) {
        // A NaN coordinate fails these comparisons and leaves the bounds on its axis as they were.
        min_ = {p.x < min_.x ? p.x : min_.x, p.y < min_.y ? p.y : min_.y};
        max_ = {p.x > max_.x ? p.x : max_.x, p.y > max_.y ? p.y : max_.y};
    }
    constexpr void addExt(const AcDbExtents2d& box) {
        // Without this check an empty box would add its far corners as points and stretch this one
        // over the whole range of doubles.
        if (box.isValid()) {
            addPoint(box.min_);
            addPoint(box.max_);
        }
    }

private:
    static constexpr double kFar = std::numeric_limits<double>::max();

    AcGePoint2d min_{kFar, kFar};
    AcGePoint2d max_{-kFar, -kFar};
};

class AcDbExtents {
public:
    constexpr AcDbExtents() = default;
    constexpr AcDbExtents(const AcGePoint3d& min, const AcGePoint3d& max) : min_(min), max_(max) {}

    constexpr bool operator==(const AcDbExtents&) const = default;
    constexpr const AcGePoint3d& minPoint() const { return min_; }
    constexpr const AcGePoint3d& maxPoint() const { return max_; }
    constexpr bool isValid() const { return max_.x >= min_.x && max_.y >= min_.y && max_.z >= min_.z; }
    // This does not tell whether the box is empty, because the starting bounds are finite too.
    bool isFinite() const { return min_.isFinite() && max_.isFinite(); }
    constexpr AcGeVector3d size() const { return max_ - min_; }
    constexpr AcGePoint3d center() const { return midpoint(min_, max_); }
    constexpr AcDbExtents2d xy() const { return {min_.xy(), max_.xy()}; }

    constexpr void set(const AcGePoint3d& min, const AcGePoint3d& max) { *this = {min, max}; }
    constexpr void addPoint(const AcGePoint3d& p) {
        min_ = {p.x < min_.x ? p.x : min_.x, p.y < min_.y ? p.y : min_.y, p.z < min_.z ? p.z : min_.z};
        max_ = {p.x > max_.x ? p.x : max_.x, p.y > max_.y ? p.y : max_.y, p.z > max_.z ? p.z : max_.z};
    }
    constexpr void addExt(const AcDbExtents& box) {
        if (box.isValid()) {
            addPoint(box.min_);
            addPoint(box.max_);
        }
    }
    /// Takes in a copy of the box moved by `v`, as an entity's thickness does.
    constexpr void expandBy(const AcGeVector3d& v) {
        // The old place stays covered: z from 0 to 10 with v.z = -5 becomes -5 to 10.
        if (isValid())
            addExt({min_ + v, max_ + v});
    }
    /// Moves every side out by `margin`.
    constexpr void growBy(double margin) {
        // With margin 2, a side from 0 to 10 first becomes 0 to 12, then -2 to 12. As expandBy
        // does not shrink a box, a negative margin grows it as well.
        expandBy({margin, margin, margin});
        expandBy({-margin, -margin, -margin});
    }
    /// Becomes the box around its transformed corners. An empty box stays empty.
    void transformBy(const AcGeMatrix3d& matrix);

private:
    static constexpr double kFar = std::numeric_limits<double>::max();

    AcGePoint3d min_{kFar, kFar, kFar};
    AcGePoint3d max_{-kFar, -kFar, -kFar};
};

} // namespace sheetwright
