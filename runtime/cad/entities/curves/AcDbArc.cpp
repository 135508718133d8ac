/*
 * Moves between the arc as an entity, with angles from the plane's x axis, and the arc as a
 * geometric curve, which does the measuring and transforming. A transformed copy goes out as a
 * curve and comes back as whichever entity fits the result.
 */
#include "runtime/cad/entities/curves/AcDbArc.h"

#include "runtime/cad/entities/curves/AcDb3dPolyline.h"
#include "runtime/cad/entities/curves/AcDbEllipse.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"

namespace sheetwright {
namespace {

std::unique_ptr<AcDbEntity> entityOf(const AcGeCurve3d& curve) {
    if (curve.type() == AcGe::kCircArc3d)
        return AcDbArc::of(static_cast<const AcGeCircArc3d&>(curve));
    if (curve.type() == AcGe::kEllipArc3d) {
        const auto& arc = static_cast<const AcGeEllipArc3d&>(curve);
        return std::make_unique<AcDbEllipse>(arc.center(), arc.normal(), arc.majorAxis() * arc.majorRadius(),
                                             arc.minorRadius() / arc.majorRadius(), arc.startAng(),
                                             arc.endAng());
    }
    // Any other curve is taken as straight between its breaks, so their points describe it fully.
    // It stays open, as an arc has two ends.
    std::vector<AcGePoint3d> turns;
    for (const double param : curve.breakParams())
        turns.push_back(curve.evalPoint(param));
    return std::make_unique<AcDb3dPolyline>(std::move(turns), false);
}

} // namespace

RX_DEFINE_CLASS(AcDbArc, AcDbEntity, u"ARC");

std::unique_ptr<AcDbArc> AcDbArc::of(const AcGeCircArc3d& curve) {
    // The curve counts angles from its own reference vector. If that lies 90 degrees past the
    // plane's x axis, angles 0 to 90 become 90 to 180.
    const double offset = curve.normal().perpVector().angleTo(curve.refVec(), curve.normal());
    return std::make_unique<AcDbArc>(curve.center(), curve.normal(), curve.radius(),
                                     offset + curve.startAng(), offset + curve.endAng());
}

// An arc runs counter-clockwise from its start to its end, which comes at most a whole turn later. Writers
// that bring angles into one turn store a circle as an arc whose angles are the same.
double AcDbArc::sweep() const {
    return sweepBetween(startAngle_, endAngle_);
}

AcGeCircArc3d AcDbArc::curve() const {
    // The end is rebuilt from the sweep so that it never lies before the start: 350 to 10 degrees
    // becomes 350 to 370.
    return {center_, normal(), normal().perpVector(), radius_, startAngle_, startAngle_ + sweep()};
}

bool AcDbArc::worldDraw(AcGiWorldDraw& draw) const {
    const AcGeVector3d start = normal().perpVector().rotatedBy(startAngle_, normal());
    draw.geometry().circularArc(center_, radius_, normal(), start, sweep());
    return true;
}

std::optional<AcDbExtents> AcDbArc::geomExtents() const {
    return extruded(curve().extents());
}

std::unique_ptr<AcDbEntity> AcDbArc::getTransformedCopy(const AcGeMatrix3d& transform) const {
    std::unique_ptr<AcDbEntity> copy = entityOf(*curve().transformed(transform));
    copy->setPropertiesFrom(*this);
    return copy;
}

} // namespace sheetwright
