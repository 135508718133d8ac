// Line art under construction: moves, lines and cubic curves over points in model coordinates. Every subpath
// begins with a move, and a move to where the path already stands is dropped, so that pieces drawn end to
// end make one stroke.
#pragma once

#include "runtime/cad/geometry/AcGePoint3d.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace sheetwright {

class AcGeCircArc3d;
class AcGeCompositeCurve3d;
class AcGeCubicSplineCurve3d;
class AcGeCurve3d;
class AcGeEllipArc3d;
class AcGePolyline3d;
struct CubicBezier;

enum class PathOp : std::uint8_t {
    MoveTo,
    BeginFigure, ///< a move that is never dropped, because a close or a dash pattern refers to it
    LineTo,
    CurveTo, ///< owns four points: start, two controls, end
    ClosePath,
};

constexpr bool IsMove(PathOp op) {
    return op == PathOp::MoveTo || op == PathOp::BeginFigure;
}

constexpr std::size_t PointCount(PathOp op) {
    return op == PathOp::CurveTo ? 4 : op == PathOp::ClosePath ? 0 : 1;
}

class GeometricPath {
public:
    static constexpr std::size_t kCapacity = 1024;

    /// The callback runs when a subpath is about to begin in a path that has reached its capacity. It may
    /// write the path out and reset it. It never runs inside a subpath, which a cut would spoil.
    void setCapacityCallback(std::function<void()> callback) { capacityCallback_ = std::move(callback); }

    std::span<const PathOp> operations() const { return operations_; }
    std::span<const AcGePoint3d> points() const { return points_; }
    bool empty() const { return operations_.empty(); }

    /// Calls `visit(op, points)` for each operation in turn, with a pointer to the points that it owns.
    template <class Visitor>
    void forEach(Visitor&& visit) const {
        const AcGePoint3d* points = points_.data();
        for (const PathOp op : operations_) {
            visit(op, points);
            points += PointCount(op);
        }
    }

    void moveTo(const AcGePoint3d& point);
    /// Begins a new subpath even where the path already stands.
    void beginFigure(const AcGePoint3d& point);
    /// A line of no length right after a move is kept: it is a dot.
    void lineTo(const AcGePoint3d& point);
    /// Closes back to the last point moved to, whether or not that move was dropped.
    void close();

    void addLine(const AcGePoint3d& from, const AcGePoint3d& to);
    void addPolyline(std::span<const AcGePoint3d> points);
    /// A subpath of its own that returns to its first point with a line.
    void addPolygon(std::span<const AcGePoint3d> points);
    void addBezierSegments(std::span<const CubicBezier> segments);

    /// An arc without a radius is a dot.
    void addArc(const AcGeCircArc3d& arc);
    void addEllipse(const AcGeEllipArc3d& ellipse);
    void addSpline(const AcGeCubicSplineCurve3d& spline);
    void addPolyline3d(const AcGePolyline3d& polyline);
    void addCompositeCurve(const AcGeCompositeCurve3d& composite);
    void addCurve(const AcGeCurve3d& curve);
    /// Adds the curve to the subpath under way, bridging a gap with a line.
    void continueWith(const AcGeCurve3d& curve);

    /// Adds the other path as it is, moved by `offset`.
    void append(const GeometricPath& other, const AcGeVector3d& offset = {});
    /// Empties the path and keeps its storage.
    void reset();

private:
    /// Where the subpath under way began.
    struct FigureStart {
        std::size_t operation;
        std::size_t point;
        bool moveDropped;
    };

    bool isOpen() const { return !operations_.empty() && operations_.back() != PathOp::ClosePath; }
    bool standsAt(const AcGePoint3d& point) const { return isOpen() && points_.back().isEqualTo(point); }
    void makeRoom();
    void add(PathOp op, const AcGePoint3d& point);

    std::vector<PathOp> operations_;
    std::vector<AcGePoint3d> points_;
    std::function<void()> capacityCallback_;
    std::optional<FigureStart> figureStart_;
    bool bridgingGaps_ = false;
};

} // namespace sheetwright
