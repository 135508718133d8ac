// A straight segment. Its parameter runs from 0 to 1.
#pragma once

#include "runtime/cad/geometry/curves/AcGeCurve3d.h"

namespace sheetwright {

// Answers curve queries from two stored end points, interpolating between them. Since a straight
// line needs no search or subdivision, it replaces the base's general methods for ends, closest
// point and sampling. Nothing is cached, so swapping the ends is all that reversing takes.
class AcGeLineSeg3d final : public AcGeCurve3d {
public:
    AcGeLineSeg3d() = default;
    AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end) : start_(start), end_(end) {}

    AcGeVector3d direction() const { return (end_ - start_).normal(); }

    AcGe::EntityId type() const override { return AcGe::kLineSeg3d; }
    Ptr copy() const override;
    AcGeInterval getInterval() const override { return {0, 1}; }
    AcGePoint3d evalPoint(double param) const override {
        // Returns the stored end itself at 1, where interpolation could be off by rounding.
        return param == 1 ? end_ : interpolate(start_, end_, param);
    }
    AcGeVector3d firstDerivative(double) const override { return end_ - start_; }
    AcGePoint3d startPoint() const override { return start_; }
    AcGePoint3d endPoint() const override { return end_; }
    double lengthTo(double param) const override { return param * start_.distanceTo(end_); }
    using AcGeCurve3d::paramAtLength;
    // This override alone would hide the base's overload that starts from a datum parameter.
    double paramAtLength(double lengthFromStart) const override;
    double paramOf(const AcGePoint3d& point) const override;
    bool isClosed() const override { return false; }
    std::optional<AcGePlane> plane() const override;
    AcDbExtents extents() const override;
    Ptr piece(double fromParam, double toParam) const override;
    Ptr transformed(const AcGeMatrix3d& matrix) const override;
    void reverseParam() override { std::swap(start_, end_); }
    // One chord is exact for any deviation. The start is left to the caller.
    void appendSamplePoints(double, std::vector<AcGePoint3d>& points) const override {
        points.push_back(end_);
    }
    std::vector<double> breakParams() const override { return {0, 1}; }

private:
    AcGePoint3d start_;
    AcGePoint3d end_;
};

} // namespace sheetwright
