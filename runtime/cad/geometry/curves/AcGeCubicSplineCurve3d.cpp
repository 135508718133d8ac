/*
 * Replaces a NURBS curve by a chain of cubic Bezier segments and answers all later questions from
 * that chain. The constructor fits each span in turn, halving it where one segment is not close
 * enough. Segment i then takes the parameters from i to i + 1, so parameters of the source curve
 * do not carry over. Evaluation finds the segment through ChainPosition, and pieces, images and
 * reversals are again made of Bezier segments.
 */
#include "runtime/cad/geometry/curves/AcGeCubicSplineCurve3d.h"

#include "runtime/cad/geometry/curves/AcGeNurbCurve3d.h"
#include "runtime/cad/geometry/curves/ChainCurve3d.h"
#include "runtime/system/Limits.h"

#include <algorithm>

namespace sheetwright {
namespace {

// Of the curve's size: a hundredth of a point when the curve fills a large sheet.
constexpr double kFitAccuracy = 2e-6;

// Hermite segments match any polynomial up to degree 3; other curves are halved until they do.
void fitSpan(const AcGeNurbCurve3d& curve, const AcGeNurbCurve3d::Span& span, double tolerance, int halvings,
             std::vector<CubicBezier>& segments) {
    const AcGeInterval& params = span.params;
    // Both ends are evaluated as part of this span, which matters at a knot, where the derivative
    // can differ between the two sides.
    const auto from = curve.evalSpan(span.index, params.lowerBound());
    const auto to = curve.evalSpan(span.index, params.upperBound());
    // The segment runs from 0 to 1 whatever the span's length, so the derivatives are scaled to
    // match: (1, 0, 0) over a span from 2 to 6 becomes (4, 0, 0).
    const CubicBezier segment = CubicBezier::hermite(from.point, from.derivative * params.length(), to.point,
                                                     to.derivative * params.length());
    const auto strays = [&](double t) {
        // Compares points at equal parameters, so a segment with the right shape but a different
        // pace along it also counts as straying.
        return segment.pointAt(t).distanceTo(curve.evalSpan(span.index, params.at(t)).point) > tolerance;
    };
    // The count of halvings bounds the recursion: n of them yield at most 2^n segments for a span.
    // At 0 the segment is accepted untested.
    if (halvings > 0 && (strays(0.5) || strays(0.25) || strays(0.75))) {
        // The lower half goes first because segments are appended in the order in which the curve
        // runs.
        fitSpan(curve, {span.index, {params.lowerBound(), params.at(0.5)}}, tolerance, halvings - 1,
                segments);
        fitSpan(curve, {span.index, {params.at(0.5), params.upperBound()}}, tolerance, halvings - 1,
                segments);
    } else {
        segments.push_back(segment);
    }
}

// Adds the points at which one coordinate of the segment turns back.
void addTurningPoints(const CubicBezier& segment, double AcGePoint3d::*axis, AcDbExtents& box) {
    // These differences are the derivative's Bezier coefficients, short of a factor of 3 that does
    // not move its zeros.
    const double first = segment.control1.*axis - segment.start.*axis;
    const double second = segment.control2.*axis - segment.control1.*axis;
    const double third = segment.end.*axis - segment.control2.*axis;
    const double discriminant = second * second - first * third;
    // Without two distinct zeros the coordinate never turns back, so the segment's ends already
    // bound it.
    if (discriminant <= 0)
        return;
    // Adding the root with the sign of the other term avoids cancellation, and q cannot be 0. For
    // coordinates 0, 1, 1, 0 the differences are 1, 0, -1 and q is 2. The first quotient is then
    // infinite and dropped, and the second gives the turn at t = 0.5.
    const double q = first - second + std::copysign(std::sqrt(discriminant), first - second);
    for (const double t : {q / (first - 2 * second + third), first / q})
        if (t > 0 && t < 1)
            box.addPoint(segment.pointAt(t));
}

} // namespace

AcGeCubicSplineCurve3d::AcGeCubicSplineCurve3d(const AcGeNurbCurve3d& curve) {
    // One Hermite segment per span already reproduces such a curve, so it is given no halvings.
    // Rational curves need them even at a low degree.
    const bool exact = curve.degree() <= 3 && !curve.isRational();
    AcDbExtents hull;
    for (const AcGePoint3d& point : curve.controlPoints())
        hull.addPoint(point);
    for (const AcGeNurbCurve3d::Span& span : curve.spans())
        fitSpan(curve, span, kFitAccuracy * hull.size().length() + hull.center().reach(),
                exact ? 0 : limits::kMaxCurveHalvings, segments_);
}

AcGeCurve3d::Ptr AcGeCubicSplineCurve3d::copy() const {
    return std::make_unique<AcGeCubicSplineCurve3d>(*this);
}

AcGePoint3d AcGeCubicSplineCurve3d::evalPoint(double param) const {
    if (segments_.empty())
        return {};
    const auto [link, fraction] = ChainPosition::of(param, segments_.size());
    return segments_[link].pointAt(fraction);
}

AcGeVector3d AcGeCubicSplineCurve3d::firstDerivative(double param) const {
    if (segments_.empty())
        return {};
    // The fraction is the segment's own parameter, so the derivative needs no scaling.
    const auto [link, fraction] = ChainPosition::of(param, segments_.size());
    return segments_[link].derivativeAt(fraction);
}

std::optional<AcGePlane> AcGeCubicSplineCurve3d::plane() const {
    std::vector<AcGePoint3d> points;
    points.reserve(4 * segments_.size());
    // A Bezier segment is a weighted mean of its four control points, so a plane that holds them
    // holds the segment too and no sampling is needed.
    for (const CubicBezier& segment : segments_)
        points.insert(points.end(), {segment.start, segment.control1, segment.control2, segment.end});
    return AcGePlane::through(points);
}

AcDbExtents AcGeCubicSplineCurve3d::extents() const {
    AcDbExtents box;
    for (const CubicBezier& segment : segments_) {
        box.addPoint(segment.start);
        box.addPoint(segment.end);
        // Each coordinate turns at its own parameters. Using these instead of the control points
        // keeps the box tight, as inner control points usually lie off the curve.
        for (const auto axis : {&AcGePoint3d::x, &AcGePoint3d::y, &AcGePoint3d::z})
            addTurningPoints(segment, axis, box);
    }
    return box;
}

AcGeCurve3d::Ptr AcGeCubicSplineCurve3d::piece(double fromParam, double toParam) const {
    std::vector<CubicBezier> pieces;
    // The result counts its parameters from 0 again: the piece from 1.5 to 3 has two segments and
    // runs from 0 to 2.
    forEachLinkBetween(fromParam, toParam, segments_.size(),
                       [&](std::size_t link, const AcGeInterval& share) {
                           pieces.push_back(segments_[link].piece(share.lowerBound(), share.upperBound()));
                       });
    return std::make_unique<AcGeCubicSplineCurve3d>(std::move(pieces));
}

AcGeCurve3d::Ptr AcGeCubicSplineCurve3d::transformed(const AcGeMatrix3d& matrix) const {
    std::vector images = segments_;
    // Moving the control points moves the whole curve with them, which holds for affine matrices
    // but not for perspective.
    for (CubicBezier& image : images)
        image = {matrix * image.start, matrix * image.control1, matrix * image.control2, matrix * image.end};
    return std::make_unique<AcGeCubicSplineCurve3d>(std::move(images));
}

void AcGeCubicSplineCurve3d::reverseParam() {
    std::ranges::reverse(segments_);
    // Reversing the list alone would leave each segment running the old way, with jumps at the
    // joints.
    for (CubicBezier& segment : segments_)
        segment = segment.reversed();
    forgetLengths();
}

std::vector<double> AcGeCubicSplineCurve3d::breakParams() const {
    return segments_.empty() ? std::vector<double>() : jointParams(segments_.size());
}

} // namespace sheetwright
