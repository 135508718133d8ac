// The world geometry's circles, arcs, polylines, polygons, endless lines and clip boundaries. Each becomes a
// curve for the linetype drawers.

#include "module/capture/PdfGiWorldGeometry.h"
#include "module/capture/paths/GeometryHelpers.h"
#include "runtime/cad/geometry/InfiniteLine.h"
#include "runtime/cad/geometry/curves/AcGePolyline3d.h"
#include "runtime/cad/graphics/AcGiClipBoundary.h"
#include "runtime/system/ScopeExit.h"

namespace sheetwright {
namespace {

using Points = AcGiGeometry::Points;

// A sector adds both radii through the centre and a chord the line between the ends; a simple arc
// gets neither. The arc's normal goes along, so that none has to be implied from the points.
void drawArc(PdfGiWorldGeometry& geometry, const AcGeCircArc3d& arc, AcGiArcType type) {
    geometry.drawLinetypedArc(arc);
    if (type == kAcGiArcSector) {
        const AcGePoint3d radii[] = {arc.startPoint(), arc.center(), arc.endPoint()};
        geometry.polyline(radii, &arc.normal());
    } else if (type == kAcGiArcChord) {
        geometry.line(arc.startPoint(), arc.endPoint(), &arc.normal());
    }
}

/// The normal of a polyline that was given none, as near to the entity's as its points allow.
AcGeVector3d impliedNormal(Points points, const AcGeVector3d& entityNormal) {
    // Takes from the entity's normal the part that runs along the line. For a line along x and the
    // normal (0.6, 0, 0.8), the products leave (0, 0, 0.8), which becomes (0, 0, 1). Nothing is
    // left when the line runs along the normal itself, and then the entity's normal stands.
    if (points.size() == 2) {
        const AcGeVector3d along = (points[1] - points[0]).normal();
        const AcGeVector3d square = along.crossProduct(entityNormal.crossProduct(along));
        return square.isZeroLength() ? entityNormal : square.normal();
    }
    // A single point, or points that span no plane, keep the entity's normal.
    const std::optional<AcGePlane> plane = points.size() > 2 ? AcGePlane::through(points) : std::nullopt;
    return plane ? plane->normal() : entityNormal;
}

void drawInfiniteLine(PdfGiWorldGeometry& geometry, InfiniteLine kind, const AcGePoint3d& from,
                      const AcGePoint3d& through) {
    // Comes before the early return, because whether anything is visible depends on the place as
    // much as which part is.
    geometry.content.notePlaceDependent();
    const std::optional<AcGeLineSeg3d> visible =
        ClipInfiniteLine(kind, from, through, geometry.modelToPage(), geometry.clips.clipExtents());
    if (!visible)
        return;
    geometry.state.infiniteLineExtents = visible->extents();
    geometry.drawLinetypedLine(*visible);
}

} // namespace

bool PdfGiWorldGeometry::circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) {
    drawLinetypedArc(AcGeCircArc3d(center, normal, radius));
    return false;
}

bool PdfGiWorldGeometry::circle(const AcGePoint3d& first, const AcGePoint3d& second,
                                const AcGePoint3d& third) {
    AcGeCircArc3d circle = ArcThroughThreePoints(first, second, third);
    // The arc through the points has ends of its own; a full turn makes it the whole circle.
    circle.setAngles(0, kTwoPi);
    drawLinetypedArc(circle);
    return false;
}

bool PdfGiWorldGeometry::circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                                     const AcGeVector3d& startVector, double sweep, AcGiArcType type) {
    // Compares the length of the arc, radius times sweep, with the tolerance; the sweep may be
    // negative. An arc that is too short is dropped along with its radii or chord.
    if (std::abs(radius * sweep) > AcGeContext::gTol.equalPoint())
        drawArc(*this, AcGeCircArc3d(center, normal, startVector, radius, 0, sweep), type);
    return false;
}

bool PdfGiWorldGeometry::circularArc(const AcGePoint3d& start, const AcGePoint3d& through,
                                     const AcGePoint3d& end, AcGiArcType type) {
    // Points on one line have no arc through them, and nothing is drawn.
    if (const std::optional<AcGeCircArc3d> arc = AcGeCircArc3d::through(start, through, end))
        drawArc(*this, *arc, type);
    return false;
}

bool PdfGiWorldGeometry::polyline(Points points, const AcGeVector3d* normal) {
    // Most of a drawing is plain lines, which have no use for a normal.
    if (traits.thickness() == 0 && traits.linePattern().count == 0) {
        pendingPath().addPolyline(points);
        return false;
    }

    // A copy, since the traits' normal is replaced below and the old one is needed to restore it
    // on leaving.
    const AcGeVector3d entityNormal = traits.normal();
    const ScopeExit restore([&] { traits.setThicknessAndNormal(traits.thickness(), entityNormal); });
    traits.setThicknessAndNormal(traits.thickness(), normal ? *normal : impliedNormal(points, entityNormal));

    // A single point still goes to the polyline drawer; only an empty list draws nothing.
    if (points.size() == 2)
        drawLinetypedLine(AcGeLineSeg3d(points[0], points[1]));
    else if (!points.empty())
        drawLinetypedPolyline3d(AcGePolyline3d(points));
    return false;
}

bool PdfGiWorldGeometry::polygon(Points points) {
    drawLinetypedPolygon(points);
    return false;
}

bool PdfGiWorldGeometry::xline(const AcGePoint3d& first, const AcGePoint3d& second) {
    drawInfiniteLine(*this, InfiniteLine::ConstructionLine, first, second);
    return false;
}

bool PdfGiWorldGeometry::ray(const AcGePoint3d& start, const AcGePoint3d& through) {
    drawInfiniteLine(*this, InfiniteLine::Ray, start, through);
    return false;
}

bool PdfGiWorldGeometry::pushClipBoundary(const AcGiClipBoundary& boundary) {
    // Two points are enough, as AcGi takes them for opposite corners of a rectangle. False tells
    // the caller that no clip was pushed.
    if (boundary.points.size() < 2)
        return false;
    const std::vector<AcGePoint3d> polygon = boundary.polygon();
    if (boundary.drawBoundary) {
        // The frame is closed on a copy by repeating its first point, four corners becoming five
        // points, while the clip gets the polygon as it was.
        std::vector<AcGePoint3d> frame = polygon;
        if (!frame.back().isEqualTo(frame.front()))
            frame.push_back(frame.front());
        drawLinetypedPolyline3d(AcGePolyline3d(std::move(frame)));
    }
    // Pushed after the frame is drawn, so that the frame is not itself subject to the new clip,
    // whose edge runs along the middle of its line.
    pushClipPolygon(polygon);
    return true;
}

} // namespace sheetwright
