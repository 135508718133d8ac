// Straight segments through a list of points. Point i has the parameter i.
#pragma once

#include "runtime/cad/geometry/curves/ChainCurve3d.h"

#include <span>

namespace sheetwright {

// The links are not stored but follow from neighbouring points, so n points make n - 1 links. One
// point or none makes no link, and the parameters then shrink to 0 alone.
class AcGePolyline3d final : public ChainCurve3d {
public:
    AcGePolyline3d() = default;
    explicit AcGePolyline3d(std::vector<AcGePoint3d> points) : points_(std::move(points)) {}
    explicit AcGePolyline3d(std::span<const AcGePoint3d> points) : points_(points.begin(), points.end()) {}

    std::span<const AcGePoint3d> fitPoints() const { return points_; }
    std::size_t numFitPoints() const { return points_.size(); }
    // The index is not checked and must be below numFitPoints().
    const AcGePoint3d& fitPointAt(std::size_t index) const { return points_[index]; }

    AcGe::EntityId type() const override { return AcGe::kPolyline3d; }
    Ptr copy() const override;
    AcGePoint3d evalPoint(double param) const override;
    AcGeVector3d firstDerivative(double param) const override;
    // Two coincident points are a segment without length, not a loop, hence the demand for a
    // third.
    bool isClosed() const override { return points_.size() > 2 && points_.front().isEqualTo(points_.back()); }
    std::optional<AcGePlane> plane() const override;
    AcDbExtents extents() const override;
    Ptr piece(double fromParam, double toParam) const override;
    Ptr transformed(const AcGeMatrix3d& matrix) const override;
    void reverseParam() override;
    void appendSamplePoints(double deviation, std::vector<AcGePoint3d>& points) const override;
    std::vector<double> breakParams() const override;

private:
    // The size is unsigned, so subtracting 1 from an empty list would wrap to a huge count.
    std::size_t linkCount() const override { return points_.empty() ? 0 : points_.size() - 1; }
    double linkLengthTo(const ChainPosition& position) const override;
    double linkFractionAt(std::size_t link, double length) const override;

    // Changing these in place must be followed by forgetLengths().
    std::vector<AcGePoint3d> points_;
};

} // namespace sheetwright
