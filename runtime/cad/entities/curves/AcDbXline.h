// Lines without end: the construction line, endless both ways, and the ray. Neither has extents.
#pragma once

#include "runtime/cad/database/AcDbEntity.h"
#include "runtime/cad/geometry/AcGePoint3d.h"

namespace sheetwright {

// The direction is kept as given, neither checked nor scaled to unit length. One of no length
// would make both points passed to the drawing the same.
class AcDbXline : public AcDbEntity {
    RX_DECLARE_CLASS(AcDbXline);

public:
    AcDbXline() = default;
    AcDbXline(const AcGePoint3d& base, const AcGeVector3d& direction) : base_(base), direction_(direction) {}

    bool worldDraw(AcGiWorldDraw& draw) const override;
    bool isEndless() const override { return true; }

private:
    AcGePoint3d base_;
    AcGeVector3d direction_ = AcGeVector3d::kXAxis;
};

// Unlike the construction line, its first point is an end, so turning the direction round gives a
// different ray.
class AcDbRay : public AcDbEntity {
    RX_DECLARE_CLASS(AcDbRay);

public:
    AcDbRay() = default;
    AcDbRay(const AcGePoint3d& start, const AcGeVector3d& direction) : start_(start), direction_(direction) {}

    bool worldDraw(AcGiWorldDraw& draw) const override;
    bool isEndless() const override { return true; }

private:
    AcGePoint3d start_;
    AcGeVector3d direction_ = AcGeVector3d::kXAxis;
};

} // namespace sheetwright
