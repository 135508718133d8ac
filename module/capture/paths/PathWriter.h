// Writes path operators for points that lie within the guard box, and knows where the path stands.
#pragma once

#include "runtime/cad/geometry/AcDbExtents.h"
#include "runtime/folium/api/Numbers.h"
#include "runtime/folium/api/PathData.h"

#include <cstring>
#include <vector>

namespace sheetwright {

/// Well beyond the largest page, and well within the range of 16.16 numbers.
inline constexpr double kGuardReach = 24000;
inline constexpr AcDbExtents2d kGuardBox{{-kGuardReach, -kGuardReach}, {kGuardReach, kGuardReach}};

/// Appends to the words it is given, which are only whole once the writer is gone. Their room grows by whole
/// operations, so that writing an operator and its points checks the room once; what lies past the last
/// operation is cut off when the writer goes.
class PathWriter {
public:
    explicit PathWriter(std::vector<folium::PathWord>& words) : words_(words), end_(words.size()) {}
    ~PathWriter() { words_.resize(end_); }
    PathWriter(const PathWriter&) = delete;
    PathWriter& operator=(const PathWriter&) = delete;

    /// Makes room for this many more words at once.
    void reserve(std::size_t count) {
        if (words_.size() < end_ + count)
            words_.resize(end_ + count);
    }

    /// A point of the page as the words give it.
    struct FixedPoint {
        folium::Fixed x;
        folium::Fixed y;

        bool operator==(const FixedPoint&) const = default;
    };

    static FixedPoint fixed(const AcGePoint2d& point) {
        return {folium::floatToFixed(point.x), folium::floatToFixed(point.y)};
    }

    /// Writes nothing when the path already stands there.
    [[gnu::always_inline]] void moveTo(const FixedPoint& at) {
        if (!standing_ || at != current_)
            write(folium::kMoveTo, {at});
    }
    [[gnu::always_inline]] void beginFigure(const FixedPoint& at) { write(folium::kMoveTo, {at}); }
    [[gnu::always_inline]] void lineTo(const FixedPoint& at) { write(folium::kLineTo, {at}); }
    [[gnu::always_inline]] void curveTo(const FixedPoint& control1, const FixedPoint& control2,
                                        const FixedPoint& end) {
        write(folium::kCurveTo, {control1, control2, end});
    }

    void moveTo(const AcGePoint2d& point) { moveTo(fixed(point)); }
    void beginFigure(const AcGePoint2d& point) { beginFigure(fixed(point)); }
    void lineTo(const AcGePoint2d& point) { lineTo(fixed(point)); }
    void curveTo(const AcGePoint2d& control1, const AcGePoint2d& control2, const AcGePoint2d& end) {
        curveTo(fixed(control1), fixed(control2), fixed(end));
    }
    [[gnu::always_inline]] void close() {
        PathWord* const at = room(1);
        *at = folium::kClosePath;
        ++end_;
        standing_ = false;
    }

private:
    using PathWord = folium::PathWord;

    /// Where the next `count` words go.
    [[gnu::always_inline]] PathWord* room(std::size_t count) {
        if (words_.size() < end_ + count)
            words_.resize(std::max(2 * words_.size(), end_ + count));
        return words_.data() + end_;
    }

    template <std::size_t Count>
    [[gnu::always_inline]] void write(folium::PathOperator op, const FixedPoint (&points)[Count]) {
        static_assert(sizeof points == 2 * Count * sizeof(PathWord));
        PathWord* const at = room(1 + 2 * Count);
        *at = op;
        std::memcpy(at + 1, points, sizeof points);
        end_ += 1 + 2 * Count;
        current_ = points[Count - 1];
        standing_ = true;
    }

    std::vector<PathWord>& words_;
    std::size_t end_; ///< of what has been written
    FixedPoint current_{};
    bool standing_ = false; ///< whether the path stands at `current_`
};

} // namespace sheetwright
