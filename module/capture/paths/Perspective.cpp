/*
 * Cuts a path in model space, before any division by depth, at the plane `kNearestDepth` ahead of
 * the eye, and splits its curves until the depth along each piece is nearly even. Operations go
 * one by one through a cutter that remembers where the subpath began, where the source path stands
 * and whether a figure is open in the result. `finish` has to follow the last operation, because a
 * filled subpath gets its closing edge there.
 */
#include "module/capture/paths/Perspective.h"

#include "module/capture/paths/GeometricPath.h"
#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "runtime/cad/geometry/curves/CubicBezier.h"

#include <algorithm>
#include <utility>

namespace sheetwright {
namespace {

/// A curve whose depths differ by no more than this factor keeps its shape.
constexpr double kEvenDepthRatio = 1.02;
// Near the plane the ratio test may never pass, so this limit ends the recursion. The smallest
// piece covers 1/1024 of the curve's parameter range.
constexpr int kMaxDepthHalvings = 10;

/// The distance ahead of the eye, in focal lengths.
double depthOf(const AcGePoint3d& point, const AcGeMatrix3d& m) {
    return m(3, 0) * point.x + m(3, 1) * point.y + m(3, 2) * point.z + m(3, 3);
}

class PerspectiveCutter {
public:
    PerspectiveCutter(GeometricPath& result, const AcGeMatrix3d& modelToPage, bool filled)
        : result_(result), modelToPage_(modelToPage), filled_(filled) {}

    void add(PathOp op, const AcGePoint3d* points) {
        if (op == PathOp::LineTo) {
            lineTo(points[0]);
        } else if (op == PathOp::CurveTo) {
            addCurve({points[0], points[1], points[2], points[3]}, 0);
        } else if (op == PathOp::ClosePath) {
            // Written as a line, since the cut may have moved the place where the figure starts in
            // the result.
            lineTo(figureStart_);
        } else {
            finish();
            figureStart_ = current_ = points[0];
        }
    }

    /// Ends the subpath under way.
    void finish() {
        // The edge that closes a fill by itself has to be cut like any other.
        if (filled_ && penDown_)
            lineTo(figureStart_);
        penDown_ = false;
    }

private:
    double depth(const AcGePoint3d& point) const { return depthOf(point, modelToPage_); }

    // For a fill that comes back into view, the line added here runs along the cut, from where the
    // outline left to where it returns.
    void lowerPen(const AcGePoint3d& point) {
        if (!std::exchange(penDown_, true))
            result_.beginFigure(point);
        else if (!result_.points().back().isEqualTo(point))
            result_.lineTo(point);
    }

    void lineTo(const AcGePoint3d& to) {
        const AcGePoint3d from = std::exchange(current_, to);
        const double fromAhead = depth(from) - kNearestDepth;
        const double toAhead = depth(to) - kNearestDepth;
        if (fromAhead < 0 && toAhead < 0)
            return;

        // Called only when the ends lie on different sides, so the divisor is never zero. Depths
        // of 3 before and 1 behind the plane give 3 / (3 + 1), three quarters of the way.
        const auto crossing = [&] { return from + (to - from) * (fromAhead / (fromAhead - toAhead)); };
        lowerPen(fromAhead < 0 ? crossing() : from);
        result_.lineTo(toAhead < 0 ? crossing() : to);
        // A stroke that goes behind the plane starts a new figure when it returns; a fill keeps
        // its figure open.
        penDown_ = filled_ || toAhead >= 0;
    }

    void addCurve(const CubicBezier& curve, int halvings) {
        const auto [nearest, farthest] = std::ranges::minmax(
            {depth(curve.start), depth(curve.control1), depth(curve.control2), depth(curve.end)});
        if (nearest >= kNearestDepth && farthest <= nearest * kEvenDepthRatio) {
            lowerPen(curve.start);
            result_.addBezierSegments({&curve, 1});
            current_ = curve.end;
        } else if (farthest >= kNearestDepth && halvings < kMaxDepthHalvings) {
            addCurve(curve.piece(0, 0.5), halvings + 1);
            addCurve(curve.piece(0.5, 1), halvings + 1);
        } else {
            // Either the whole piece lies behind the plane, and this only moves `current_`, or the
            // halvings are used up and a straight line stands for it.
            lineTo(curve.end);
        }
    }

    GeometricPath& result_;
    const AcGeMatrix3d& modelToPage_;
    const bool filled_;
    AcGePoint3d figureStart_;
    AcGePoint3d current_;
    bool penDown_ = false;
};

} // namespace

bool IsInFrontOfEye(const AcGePoint3d& point, const AcGeMatrix3d& modelToPage) {
    return IsInFrontOfEye(depthOf(point, modelToPage));
}

GeometricPath CutForPerspective(const GeometricPath& path, const AcGeMatrix3d& modelToPage, bool filled) {
    GeometricPath result;
    PerspectiveCutter cutter(result, modelToPage, filled);
    path.forEach([&](PathOp op, const AcGePoint3d* points) { cutter.add(op, points); });
    cutter.finish();
    return result;
}

} // namespace sheetwright
