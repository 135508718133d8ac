/*
 * Builds curves and points from single records. What differs most between them is the coordinate
 * system: circles and arcs store their centre in the plane given by the normal and pass it through
 * pointInPlane, while lines, points, ellipses and rays store world coordinates that are read
 * directly. Entities with a thickness end in one helper that sets normal and thickness before
 * ownership passes to the caller.
 */
#include "runtime/cad/dxf/entities/EntityReaders.h"
#include "runtime/cad/entities/curves/AcDbArc.h"
#include "runtime/cad/entities/curves/AcDbCircle.h"
#include "runtime/cad/entities/curves/AcDbEllipse.h"
#include "runtime/cad/entities/curves/AcDbLine.h"
#include "runtime/cad/entities/curves/AcDbPoint.h"
#include "runtime/cad/entities/curves/AcDbPolyline.h"
#include "runtime/cad/entities/curves/AcDbSpline.h"
#include "runtime/cad/entities/curves/AcDbXline.h"

namespace sheetwright::dxf {
namespace {

// Up to R10, flat entities had no z but a group for their elevation.
constexpr int kOldElevation = 38;

EntityPtr extruded(std::unique_ptr<ExtrudedEntity> entity, const Record& record, const AcGeVector3d& normal) {
    entity->setNormal(normal);
    entity->setThickness(record.real(kThickness));
    return entity;
}

template <class Spline>
EntityPtr splineOf(const Groups& groups) {
    enum Flag { kClosed = 1, kPeriodic = 2 };
    const int flags = groups.integer(70);
    // Control points decide: a record with at least one is read as a NURBS curve even if it holds
    // fit points too, and fit data serve only when there are none.
    if (!groups.has(10))
        return std::make_unique<Spline>(AcDbSpline::FitData{.fitPoints = groups.points(11),
                                                            .startTangent = groups.vector(12),
                                                            .endTangent = groups.vector(13),
                                                            .closed = (flags & kClosed) != 0});
    return std::make_unique<Spline>(AcDbSpline::NurbsData{.degree = groups.integer(71, 3),
                                                          .closed = (flags & kClosed) != 0,
                                                          .periodic = (flags & kPeriodic) != 0,
                                                          .controlPoints = groups.points(10),
                                                          .knots = groups.reals(40),
                                                          .weights = groups.reals(41)});
}

} // namespace

AcGePoint3d pointInPlane(const Groups& groups, int code, const AcGeVector3d& normal) {
    AcGePoint3d point = groups.point(code);
    // A z of zero may mean that the height stands in group 38: (3, 4, 0) with a 38 of 5 becomes
    // (3, 4, 5). This has to come before the turn into world space, since the elevation is
    // measured along the normal.
    if (point.z == 0)
        point.z = groups.real(kOldElevation);
    // With the z axis as normal both systems agree, so no matrix is needed.
    return normal == AcGeVector3d::kZAxis ? point : AcGeMatrix3d::planeToWorld(normal) * point;
}

EntityPtr readLine(const Record& record, ReadContext&) {
    return extruded(std::make_unique<AcDbLine>(record.point(10), record.point(11)), record, record.normal());
}

EntityPtr readXline(const Record& record, ReadContext&) {
    return std::make_unique<AcDbXline>(record.point(10), record.normal(11));
}

EntityPtr readRay(const Record& record, ReadContext&) {
    return std::make_unique<AcDbRay>(record.point(10), record.normal(11));
}

EntityPtr readPoint(const Record& record, ReadContext&) {
    return extruded(std::make_unique<AcDbPoint>(record.point(10), record.radians(50)), record,
                    record.normal());
}

EntityPtr readCircle(const Record& record, ReadContext&) {
    const AcGeVector3d normal = record.normal();
    return extruded(
        std::make_unique<AcDbCircle>(pointInPlane(record, 10, normal), normal, std::abs(record.real(40))),
        record, normal);
}

EntityPtr readArc(const Record& record, ReadContext&) {
    const AcGeVector3d normal = record.normal();
    return extruded(std::make_unique<AcDbArc>(pointInPlane(record, 10, normal), normal,
                                              std::abs(record.real(40)), record.radians(50),
                                              record.radians(51, kTwoPi)),
                    record, normal);
}

// Groups 41 and 42 are parameters in radians, not angles in degrees, so they are read as plain
// numbers. Group 11 is the major axis as a vector from the centre, and a missing ratio makes a
// circle.
EntityPtr readEllipse(const Record& record, ReadContext&) {
    return std::make_unique<AcDbEllipse>(record.point(10), record.normal(), record.vector(11),
                                         std::abs(record.real(40, 1)), record.real(41),
                                         record.real(42, kTwoPi));
}

EntityPtr readSpline(const Record& record, ReadContext&) {
    // A HELIX record also uses groups such as 10, 11 and 40 for its axis and radius, so only its
    // spline part may reach splineOf.
    return record.type == "HELIX" ? splineOf<AcDbHelix>(record.subclass("AcDbSpline"))
                                  : splineOf<AcDbSpline>(record);
}

EntityPtr readLightPolyline(const Record& record, ReadContext&) {
    enum Flag { kClosed = 1, kPlinegen = 128 };
    auto polyline = std::make_unique<AcDbPolyline>();
    polyline->setClosed(record.integer(70) & kClosed);
    polyline->setPlinegen(record.integer(70) & kPlinegen);
    // The vertices are two-dimensional, so this one height and the normal set at the end place the
    // whole polyline in space.
    polyline->setElevation(record.real(kOldElevation));
    polyline->reset(record.count(10));

    const double constantWidth = std::abs(record.real(43));
    for (const Groups& vertex : record.splitAt(10)) {
        AcDbPolyline::Widths widths{std::abs(vertex.real(40)), std::abs(vertex.real(41))};
        // The constant width fills in only where both widths are zero. With 43 at 2, widths of 0
        // and 0 become 2 and 2, while 0 and 1 stay a taper.
        if (widths == AcDbPolyline::Widths{})
            widths = {constantWidth, constantWidth};
        polyline->addVertex({vertex.real(10), vertex.real(20)}, vertex.real(42), widths);
    }
    return extruded(std::move(polyline), record, record.normal());
}

} // namespace sheetwright::dxf
