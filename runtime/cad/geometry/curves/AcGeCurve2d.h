// Curves in the plane: the four kinds of edge that a hatch boundary is made of. They only describe a curve;
// whatever has to be computed is asked of the same curve in space.
#pragma once

#include "runtime/cad/geometry/curves/AcGeCurve3d.h"

namespace sheetwright {

class AcGeCurve2d {
public:
    virtual ~AcGeCurve2d() = default;

    virtual AcGe::EntityId type() const = 0;
    /// The same curve in the plane z = 0, running the same way.
    virtual AcGeCurve3d::Ptr inSpace() const = 0;
    /// The same curve, running the other way.
    virtual std::unique_ptr<AcGeCurve2d> reversed() const = 0;

    AcGePoint2d startPoint() const { return inSpace()->startPoint().xy(); }
    AcGePoint2d endPoint() const { return inSpace()->endPoint().xy(); }
    /// Points from start to end whose chords stay within `deviation` of the curve.
    std::vector<AcGePoint2d> getSamplePoints(double deviation) const;

protected:
    AcGeCurve2d() = default;
    AcGeCurve2d(const AcGeCurve2d&) = default;
    AcGeCurve2d& operator=(const AcGeCurve2d&) = default;
};

struct AcGeLineSeg2d final : AcGeCurve2d {
    AcGePoint2d start;
    AcGePoint2d end;

    AcGeLineSeg2d() = default;
    AcGeLineSeg2d(const AcGePoint2d& from, const AcGePoint2d& to) : start(from), end(to) {}

    AcGe::EntityId type() const override { return AcGe::kLineSeg2d; }
    AcGeCurve3d::Ptr inSpace() const override;
    std::unique_ptr<AcGeCurve2d> reversed() const override;
};

/// The angles are measured from the x axis in the direction of travel, as DXF stores them: clockwise for a
/// clockwise arc. Equal angles make a full circle.
struct AcGeCircArc2d final : AcGeCurve2d {
    AcGePoint2d center;
    double radius = 0;
    double startAng = 0;
    double endAng = kTwoPi;
    bool isClockWise = false;

    /// A polyline's arc segment. The bulge is not 0.
    static AcGeCircArc2d fromBulge(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);

    double sweep() const { return endAng - startAng >= kTwoPi ? kTwoPi : sweepBetween(startAng, endAng); }
    AcGe::EntityId type() const override { return AcGe::kCircArc2d; }
    AcGeCurve3d::Ptr inSpace() const override;
    std::unique_ptr<AcGeCurve2d> reversed() const override;
};

/// The angles are true angles, not parameters, measured from the major axis in the direction of travel. Equal
/// angles make a full ellipse.
struct AcGeEllipArc2d final : AcGeCurve2d {
    AcGePoint2d center;
    AcGeVector2d majorAxis; // at its full length
    double radiusRatio = 1;
    double startAng = 0;
    double endAng = kTwoPi;
    bool isClockWise = false;

    AcGe::EntityId type() const override { return AcGe::kEllipArc2d; }
    AcGeCurve3d::Ptr inSpace() const override;
    std::unique_ptr<AcGeCurve2d> reversed() const override;
};

/// Given by its control points or, when it has none, by its fit points.
struct AcGeNurbCurve2d final : AcGeCurve2d {
    int degree = 3;
    bool isPeriodic = false;
    std::vector<double> knots;
    std::vector<AcGePoint2d> controlPoints;
    std::vector<double> weights;
    std::vector<AcGePoint2d> fitPoints;
    AcGeVector2d startTangent;
    AcGeVector2d endTangent;

    AcGe::EntityId type() const override { return AcGe::kNurbCurve2d; }
    AcGeCurve3d::Ptr inSpace() const override;
    std::unique_ptr<AcGeCurve2d> reversed() const override;
};

} // namespace sheetwright
