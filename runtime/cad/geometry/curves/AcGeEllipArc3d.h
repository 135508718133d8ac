// An ellipse or a part of one. Its "angles" are parameters: the point at t is center + major cos(t) + minor
// sin(t).
#pragma once

#include "runtime/cad/geometry/curves/ConicArc.h"
#include "runtime/cad/geometry/curves/MeasuredCurve3d.h"

namespace sheetwright {

class AcGeEllipArc3d final : public MeasuredCurve3d {
public:
    /// Of the axes only the directions count. An end that is not above the start is taken a turn later.
    AcGeEllipArc3d(const AcGePoint3d& center, const AcGeVector3d& majorAxis, const AcGeVector3d& minorAxis,
                   double majorRadius, double minorRadius, double startParam = 0, double endParam = kTwoPi);
    /// The axes of `conic` are square to each other.
    explicit AcGeEllipArc3d(const ConicArc& conic) : conic_(conic) {}

    const AcGePoint3d& center() const { return conic_.center; }
    AcGeVector3d normal() const { return conic_.u.crossProduct(conic_.v).normal(); }
    AcGeVector3d majorAxis() const { return conic_.u.normal(); }
    AcGeVector3d minorAxis() const { return conic_.v.normal(); }
    double majorRadius() const { return conic_.u.length(); }
    double minorRadius() const { return conic_.v.length(); }
    double startAng() const { return conic_.start; }
    double endAng() const { return conic_.end; }
    const ConicArc& conic() const { return conic_; }

    AcGe::EntityId type() const override { return AcGe::kEllipArc3d; }
    Ptr copy() const override;
    AcGeInterval getInterval() const override { return {conic_.start, conic_.end}; }
    AcGePoint3d evalPoint(double param) const override { return conic_.pointAt(param); }
    AcGeVector3d firstDerivative(double param) const override { return conic_.derivativeAt(param); }
    bool isClosed() const override { return conic_.isFullTurn(); }
    std::optional<AcGePlane> plane() const override { return AcGePlane{center(), normal()}; }
    AcDbExtents extents() const override { return conic_.extents(); }
    Ptr piece(double fromParam, double toParam) const override;
    Ptr transformed(const AcGeMatrix3d& matrix) const override;
    void reverseParam() override;
    void appendSamplePoints(double deviation, std::vector<AcGePoint3d>& points) const override;
    std::vector<double> breakParams() const override { return conic_.breakParams(); }

private:
    ConicArc conic_;
};

} // namespace sheetwright
