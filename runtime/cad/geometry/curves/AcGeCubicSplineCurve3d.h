// A spline as a chain of cubic Bezier segments, ready to be drawn. Segment i takes the parameters from i to i
// + 1.
#pragma once

#include "runtime/cad/geometry/curves/CubicBezier.h"
#include "runtime/cad/geometry/curves/MeasuredCurve3d.h"

#include <span>

namespace sheetwright {

class AcGeNurbCurve3d;

class AcGeCubicSplineCurve3d final : public MeasuredCurve3d {
public:
    explicit AcGeCubicSplineCurve3d(std::vector<CubicBezier> segments) : segments_(std::move(segments)) {}
    /// Exact up to degree 3 without weights, otherwise a fit to within a tiny part of the curve's size. A
    /// curve that is not valid gives no segments.
    explicit AcGeCubicSplineCurve3d(const AcGeNurbCurve3d& curve);

    std::span<const CubicBezier> segments() const { return segments_; }

    AcGe::EntityId type() const override { return AcGe::kCubicSplineCurve3d; }
    Ptr copy() const override;
    AcGeInterval getInterval() const override { return {0, static_cast<double>(segments_.size())}; }
    AcGePoint3d evalPoint(double param) const override;
    AcGeVector3d firstDerivative(double param) const override;
    std::optional<AcGePlane> plane() const override;
    AcDbExtents extents() const override;
    Ptr piece(double fromParam, double toParam) const override;
    Ptr transformed(const AcGeMatrix3d& matrix) const override;
    void reverseParam() override;
    std::vector<double> breakParams() const override;

private:
    std::vector<CubicBezier> segments_;
};

} // namespace sheetwright
