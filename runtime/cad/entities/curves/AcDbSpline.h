// A spline, given by control points or by the points that it passes through, and the helix, which is stored
// as one.
#pragma once

#include "runtime/cad/database/AcDbEntity.h"
#include "runtime/cad/geometry/curves/AcGeNurbCurve3d.h"

namespace sheetwright {

class AcDbSpline : public AcDbEntity {
    RX_DECLARE_CLASS(AcDbSpline);

public:
    /// As the drawing has it, and so not to be trusted.
    struct NurbsData {
        int degree = 3;
        bool closed = false;
        bool periodic = false;
        std::vector<AcGePoint3d> controlPoints;
        std::vector<double> knots;
        std::vector<double> weights;
    };

    struct FitData {
        std::vector<AcGePoint3d> fitPoints;
        AcGeVector3d startTangent; ///< Of no length when that end is free.
        AcGeVector3d endTangent;
        bool closed = false;
    };

    AcDbSpline() = default;
    explicit AcDbSpline(NurbsData nurbs) : nurbs_(std::move(nurbs)) {}
    explicit AcDbSpline(FitData fit) : fit_(std::make_shared<const FitData>(std::move(fit))) {}

    /// True when there are no control points, so that the fit data gives the curve.
    bool isNull() const { return nurbs_.controlPoints.empty(); }
    bool isRational() const { return !nurbs_.weights.empty(); }
    const NurbsData& getNurbsData() const { return nurbs_; }
    const FitData& getFitData() const;
    /// Keeps the shape, as control points only.
    void purgeFitData();
    /// Not valid when the data is broken.
    AcGeNurbCurve3d curve() const;

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;
    bool isMeasuredAlone() const override { return true; }

private:
    NurbsData nurbs_;
    std::shared_ptr<const FitData> fit_;
};

class AcDbHelix : public AcDbSpline {
    RX_DECLARE_CLASS(AcDbHelix);

public:
    using AcDbSpline::AcDbSpline;
};

} // namespace sheetwright
