// A circle or a part of one. Its parameter is the angle from the reference vector, counter-clockwise about
// the normal.
#pragma once

#include "runtime/cad/geometry/curves/ConicArc.h"

namespace sheetwright {

class AcGeCircArc3d final : public AcGeCurve3d {
public:
    AcGeCircArc3d() = default;
    /// A full circle that starts on the x axis of its plane.
    AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
    AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                  double radius, double startAngle = 0, double endAngle = kTwoPi);

    /// None when the points lie in a row.
    static std::optional<AcGeCircArc3d> through(const AcGePoint3d& start, const AcGePoint3d& onArc,
                                                const AcGePoint3d& end);
    /// A polyline's arc segment, always from `start` to `end`: a negative bulge negates the normal. The bulge
    /// is not 0.
    static AcGeCircArc3d fromBulge(const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                                   const AcGeVector3d& normal);

    const AcGePoint3d& center() const { return center_; }
    const AcGeVector3d& normal() const { return normal_; }
    const AcGeVector3d& refVec() const { return refVec_; }
    double radius() const { return radius_; }
    double startAng() const { return startAngle_; }
    /// Never below the start angle, and at most a full turn above it.
    double endAng() const { return endAngle_; }
    double sweep() const { return endAngle_ - startAngle_; }
    /// An end angle below the start angle is taken a turn later.
    void setAngles(double startAngle, double endAngle);
    ConicArc conic() const {
        return {center_, refVec_ * radius_, normal_.crossProduct(refVec_) * radius_, startAngle_, endAngle_};
    }

    AcGe::EntityId type() const override { return AcGe::kCircArc3d; }
    Ptr copy() const override;
    AcGeInterval getInterval() const override { return {startAngle_, endAngle_}; }
    AcGePoint3d evalPoint(double param) const override { return conic().pointAt(param); }
    AcGeVector3d firstDerivative(double param) const override { return conic().derivativeAt(param); }
    double lengthTo(double param) const override { return (param - startAngle_) * radius_; }
    using AcGeCurve3d::paramAtLength;
    double paramAtLength(double lengthFromStart) const override;
    double paramOf(const AcGePoint3d& point) const override;
    bool isClosed() const override { return conic().isFullTurn(); }
    std::optional<AcGePlane> plane() const override { return AcGePlane{center_, normal_}; }
    AcDbExtents extents() const override { return conic().extents(); }
    Ptr piece(double fromParam, double toParam) const override;
    Ptr transformed(const AcGeMatrix3d& matrix) const override;
    void reverseParam() override;
    void appendSamplePoints(double deviation, std::vector<AcGePoint3d>& points) const override;
    std::vector<double> breakParams() const override { return conic().breakParams(); }

private:
    AcGePoint3d center_;
    AcGeVector3d normal_ = AcGeVector3d::kZAxis;
    AcGeVector3d refVec_ = AcGeVector3d::kXAxis;
    double radius_ = 0;
    double startAngle_ = 0;
    double endAngle_ = kTwoPi;
};

} // namespace sheetwright
