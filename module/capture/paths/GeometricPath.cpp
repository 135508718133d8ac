/*
 * Collects operations and their points in two parallel lists, where each operation owns as many
 * points as PointCount says. The curve adders all come down to moveTo, lineTo or
 * addBezierSegments, which decide from the current end point whether a new subpath is needed.
 * moveTo notes where a subpath began, dropped move or not, and close uses that note to mark the
 * beginning. Nested curves share one bridging flag that turns moves into lines.
 */
#include "module/capture/paths/GeometricPath.h"

#include "module/capture/paths/CurveApproximation.h"
#include "runtime/cad/geometry/curves/AcGeCircArc3d.h"
#include "runtime/cad/geometry/curves/AcGeCompositeCurve3d.h"
#include "runtime/cad/geometry/curves/AcGeCubicSplineCurve3d.h"
#include "runtime/cad/geometry/curves/AcGeEllipArc3d.h"
#include "runtime/cad/geometry/curves/AcGeNurbCurve3d.h"
#include "runtime/cad/geometry/curves/AcGePolyline3d.h"
#include "runtime/system/ScopeExit.h"

namespace sheetwright {

// Only operations are counted. The callback may empty the path, so a caller must read sizes and
// the end point after this call, not before.
void GeometricPath::makeRoom() {
    if (operations_.size() >= kCapacity && capacityCallback_)
        capacityCallback_();
}

void GeometricPath::add(PathOp op, const AcGePoint3d& point) {
    operations_.push_back(op);
    points_.push_back(point);
}

void GeometricPath::moveTo(const AcGePoint3d& point) {
    // While bridging, a move never starts a subpath: it becomes a line across the gap, or nothing
    // if there is no gap.
    if (bridgingGaps_ && isOpen()) {
        if (!standsAt(point))
            add(PathOp::LineTo, point);
        return;
    }
    if (standsAt(point) && IsMove(operations_.back()))
        return;
    makeRoom();
    // After a reset by the callback, standsAt is false, so the move is written and not dropped
    // against points that are gone.
    figureStart_ = {operations_.size(), points_.size(), standsAt(point)};
    if (!figureStart_->moveDropped)
        add(PathOp::MoveTo, point);
}

void GeometricPath::beginFigure(const AcGePoint3d& point) {
    makeRoom();
    // The operation is already a BeginFigure, so close has nothing left to mark.
    figureStart_.reset();
    add(PathOp::BeginFigure, point);
}

void GeometricPath::lineTo(const AcGePoint3d& point) {
    // On an empty path the point becomes both the move and the line, which makes a dot.
    if (empty())
        moveTo(point);
    // A line of no length is skipped only after another line; after a move or a curve it is kept.
    if (operations_.back() != PathOp::LineTo || !standsAt(point))
        add(PathOp::LineTo, point);
}

void GeometricPath::close() {
    if (!isOpen())
        return;
    // A dropped move has to be put back, or the close would run to the start of the earlier
    // subpath. With move A, line B, a dropped move to B, line C, the note holds operation 2 and
    // point 2, so a BeginFigure at B goes in before the line to C.
    if (figureStart_ && figureStart_->moveDropped) {
        const AcGePoint3d start = points_[figureStart_->point - 1];
        operations_.insert(operations_.begin() + figureStart_->operation, PathOp::BeginFigure);
        points_.insert(points_.begin() + figureStart_->point, start);
    } else if (figureStart_) {
        operations_[figureStart_->operation] = PathOp::BeginFigure;
    }
    figureStart_.reset();
    operations_.push_back(PathOp::ClosePath);
}

void GeometricPath::addLine(const AcGePoint3d& from, const AcGePoint3d& to) {
    moveTo(from);
    lineTo(to);
}

void GeometricPath::addPolyline(std::span<const AcGePoint3d> points) {
    if (points.empty())
        return;
    moveTo(points.front());
    for (const AcGePoint3d& point : points.subspan(1))
        lineTo(point);
}

void GeometricPath::addPolygon(std::span<const AcGePoint3d> points) {
    if (points.empty())
        return;
    beginFigure(points.front());
    // The move inside falls away, since the path already stands there on a move. A single point
    // therefore leaves a BeginFigure without a line.
    addPolyline(points);
    if (!standsAt(points.front()))
        lineTo(points.front());
}

void GeometricPath::addBezierSegments(std::span<const CubicBezier> segments) {
    for (const CubicBezier& segment : segments) {
        // A segment that starts at the current end carries on the subpath, so makeRoom is not
        // reached between joined segments.
        if (!standsAt(segment.start))
            moveTo(segment.start);
        operations_.push_back(PathOp::CurveTo);
        points_.insert(points_.end(), {segment.start, segment.control1, segment.control2, segment.end});
    }
}

void GeometricPath::addArc(const AcGeCircArc3d& arc) {
    // ArcToBezier gives no segments for a radius of 0, so the dot has to be added here.
    if (arc.radius() == 0)
        addLine(arc.center(), arc.center());
    else
        addBezierSegments(ArcToBezier(arc.conic()));
}

void GeometricPath::addEllipse(const AcGeEllipArc3d& ellipse) {
    addBezierSegments(ArcToBezier(ellipse.conic()));
}

void GeometricPath::addSpline(const AcGeCubicSplineCurve3d& spline) {
    addBezierSegments(spline.segments());
}

void GeometricPath::addPolyline3d(const AcGePolyline3d& polyline) {
    addPolyline(polyline.fitPoints());
}

void GeometricPath::addCompositeCurve(const AcGeCompositeCurve3d& composite) {
    if (composite.getCurveList().empty())
        return;
    moveTo(composite.startPoint());
    for (const AcGeCurve3d::Ptr& curve : composite.getCurveList())
        continueWith(*curve);
}

void GeometricPath::addCurve(const AcGeCurve3d& curve) {
    switch (curve.type()) {
    case AcGe::kCircArc3d:
        return addArc(static_cast<const AcGeCircArc3d&>(curve));
    case AcGe::kEllipArc3d:
        return addEllipse(static_cast<const AcGeEllipArc3d&>(curve));
    case AcGe::kLineSeg3d:
        return addLine(curve.startPoint(), curve.endPoint());
    case AcGe::kPolyline3d:
        return addPolyline3d(static_cast<const AcGePolyline3d&>(curve));
    case AcGe::kNurbCurve3d:
        return addSpline(SplineToBezier(static_cast<const AcGeNurbCurve3d&>(curve)));
    case AcGe::kCubicSplineCurve3d:
        return addSpline(static_cast<const AcGeCubicSplineCurve3d&>(curve));
    case AcGe::kCompositeCrv3d:
        return addCompositeCurve(static_cast<const AcGeCompositeCurve3d&>(curve));
    default:
        return;
    }
}

void GeometricPath::continueWith(const AcGeCurve3d& curve) {
    // The former value comes back afterwards, so a composite inside a composite does not switch
    // bridging off for the curves that follow it.
    const ScopedValue bridging(bridgingGaps_, true);
    addCurve(curve);
}

void GeometricPath::append(const GeometricPath& other, const AcGeVector3d& offset) {
    // Room is made once for the whole of the other path, which may then take this one past its
    // capacity.
    makeRoom();
    figureStart_.reset();
    operations_.insert(operations_.end(), other.operations_.begin(), other.operations_.end());
    for (const AcGePoint3d& point : other.points_)
        points_.push_back(point + offset);
}

void GeometricPath::reset() {
    operations_.clear();
    points_.clear();
    figureStart_.reset();
}

} // namespace sheetwright
