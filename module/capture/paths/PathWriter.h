// Writes path operators for points that lie within the guard box, and knows where the path stands.
#pragma once

#include "runtime/cad/geometry/AcDbExtents.h"
#include "runtime/folium/api/Numbers.h"
#include "runtime/folium/api/PathData.h"

#include <optional>
#include <vector>

namespace sheetwright {

/// Well beyond the largest page, and well within the range of 16.16 numbers.
inline constexpr double kGuardReach = 24000;
inline constexpr AcDbExtents2d kGuardBox{{-kGuardReach, -kGuardReach}, {kGuardReach, kGuardReach}};

class PathWriter {
public:
    explicit PathWriter(std::vector<folium::PathWord>& words) : words_(words) {}

    /// Writes nothing when the path already stands there.
    void moveTo(const AcGePoint2d& point) {
        if (current_ != fixed(point))
            beginFigure(point);
    }
    void beginFigure(const AcGePoint2d& point) {
        words_.push_back(folium::kMoveTo);
        add(point);
    }
    void lineTo(const AcGePoint2d& point) {
        words_.push_back(folium::kLineTo);
        add(point);
    }
    void curveTo(const AcGePoint2d& control1, const AcGePoint2d& control2, const AcGePoint2d& end) {
        words_.push_back(folium::kCurveTo);
        add(control1);
        add(control2);
        add(end);
    }
    void close() {
        words_.push_back(folium::kClosePath);
        current_.reset();
    }

private:
    struct FixedPoint {
        folium::Fixed x;
        folium::Fixed y;

        bool operator==(const FixedPoint&) const = default;
    };

    static FixedPoint fixed(const AcGePoint2d& point) {
        return {folium::floatToFixed(point.x), folium::floatToFixed(point.y)};
    }
    [[gnu::always_inline]] void add(const AcGePoint2d& point) {
        current_ = fixed(point);
        words_.push_back(current_->x);
        words_.push_back(current_->y);
    }

    std::vector<folium::PathWord>& words_;
    std::optional<FixedPoint> current_;
};

} // namespace sheetwright
