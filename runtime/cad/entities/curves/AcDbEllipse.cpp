/*
 * Holds an ellipse as a start parameter and an end above it, and draws and boxes it through the
 * one curve built from them.
 */
#include "runtime/cad/entities/curves/AcDbEllipse.h"

#include "runtime/cad/graphics/AcGiWorldDraw.h"

namespace sheetwright {
namespace {

// Producers round a full turn to a few digits, upward as often as not.
double sweepOf(double startParam, double endParam) {
    // From 0 to 6.2832 is about 0.000015 more than a full turn, which is within this tolerance, so
    // the sweep becomes exactly kTwoPi.
    constexpr double kRounding = 1e-4;
    return std::abs(endParam - startParam - kTwoPi) < kRounding ? kTwoPi : sweepBetween(startParam, endParam);
}

} // namespace

RX_DEFINE_CLASS(AcDbEllipse, AcDbEntity, u"ELLIPSE");

// endParam_ is built from startParam_, so startParam_ has to stay declared before it.
AcDbEllipse::AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& majorAxis,
                         double radiusRatio, double startParam, double endParam)
    : PlanarEntity(normal), center_(center), majorAxis_(majorAxis), radiusRatio_(radiusRatio),
      startParam_(normalizedAngle(startParam)), endParam_(startParam_ + sweepOf(startParam, endParam)) {}

AcGeEllipArc3d AcDbEllipse::curve() const {
    return AcGeEllipArc3d(ConicArc{center_, majorAxis_, minorAxis(), startParam_, endParam_});
}

bool AcDbEllipse::worldDraw(AcGiWorldDraw& draw) const {
    draw.geometry().polyline(curve().getSamplePoints(draw.deviation()), &normal());
    return true;
}

std::optional<AcDbExtents> AcDbEllipse::geomExtents() const {
    return ifValid(curve().extents());
}

} // namespace sheetwright
