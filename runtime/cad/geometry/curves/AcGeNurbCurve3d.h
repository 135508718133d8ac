// A B-spline of any degree, with or without weights, as drawings store it. Its data comes from outside, so
// the constructors mend what has an obvious meaning and otherwise leave a curve that is not valid and has no
// points.
#pragma once

#include "runtime/cad/geometry/curves/MeasuredCurve3d.h"

#include <span>

namespace sheetwright {

using AcGeKnotVector = std::vector<double>;

class AcGeNurbCurve3d final : public MeasuredCurve3d {
public:
    AcGeNurbCurve3d() = default;
    /// The knots need not be clamped, and uniform ones stand in for none. Periodic data, which has a knot for
    /// each control point and no more, is unrolled. Weights that are missing or all equal count as none.
    AcGeNurbCurve3d(int degree, AcGeKnotVector knots, std::vector<AcGePoint3d> controlPoints,
                    std::vector<double> weights = {}, bool periodic = false);

    /// The cubic spline through the points, spaced by chord length. A tangent of zero length leaves that end
    /// free. A `closed` curve without tangents returns to its first point smoothly.
    static AcGeNurbCurve3d throughFitPoints(std::span<const AcGePoint3d> fitPoints,
                                            const AcGeVector3d& startTangent = {},
                                            const AcGeVector3d& endTangent = {}, bool closed = false);

    bool isValid() const { return !controlPoints_.empty(); }
    int degree() const { return degree_; }
    bool isRational() const { return !weights_.empty(); }
    /// Always as many as there are control points, plus the degree, plus one.
    const AcGeKnotVector& knots() const { return knots_; }
    const std::vector<AcGePoint3d>& controlPoints() const { return controlPoints_; }
    const std::vector<double>& weights() const { return weights_; }

    struct Jet {
        AcGePoint3d point;
        AcGeVector3d derivative;
    };
    /// The polynomial piece between knots `span` and `span + 1`, which tells the two sides of a corner apart.
    Jet evalSpan(std::size_t span, double param) const;
    struct Span {
        std::size_t index;
        AcGeInterval params;
    };
    /// The polynomial pieces that make up the curve, in order.
    std::vector<Span> spans() const;

    AcGe::EntityId type() const override { return AcGe::kNurbCurve3d; }
    Ptr copy() const override;
    AcGeInterval getInterval() const override { return interval_; }
    AcGePoint3d evalPoint(double param) const override;
    AcGeVector3d firstDerivative(double param) const override;
    std::optional<AcGePlane> plane() const override;
    AcDbExtents extents() const override;
    Ptr piece(double fromParam, double toParam) const override;
    Ptr transformed(const AcGeMatrix3d& matrix) const override;
    void reverseParam() override;
    std::vector<double> breakParams() const override;

private:
    bool mendKnots(bool periodic);
    bool mendWeights();
    void unroll();
    std::size_t spanAt(double param) const;

    int degree_ = 1;
    AcGeInterval interval_; ///< all that the knots define, or less for a piece
    AcGeKnotVector knots_;
    std::vector<AcGePoint3d> controlPoints_;
    std::vector<double> weights_;
};

} // namespace sheetwright
