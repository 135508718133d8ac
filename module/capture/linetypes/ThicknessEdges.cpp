/*
 * Adds straight edges from points on a curve to the same points moved by the extrusion. They stand
 * at the curve's ends, at steps along an arc, where dashes begin or end, or at those arc steps
 * that fall on a dash. The edges go into the caller's path; the curve and its top copy are not
 * drawn here.
 */
#include "module/capture/linetypes/ThicknessEdges.h"

#include "module/capture/paths/GeometricPath.h"
#include "runtime/cad/entities/strokes/DashLayout.h"
#include "runtime/cad/entities/strokes/WallSteps.h"

namespace sheetwright {
namespace {

void addEdge(GeometricPath& path, const AcGePoint3d& foot, const AcGeVector3d& extrusion) {
    path.addLine(foot, foot + extrusion);
}

} // namespace

void DrawCurveThicknessEdges(GeometricPath& path, const AcGeCurve3d& curve, const AcGeVector3d& extrusion) {
    addEdge(path, curve.startPoint(), extrusion);
    if (!curve.endPoint().isEqualTo(curve.startPoint()))
        addEdge(path, curve.endPoint(), extrusion);
}

void DrawArcThicknessEdges(GeometricPath& path, const AcGeCircArc3d& arc, const AcGeVector3d& extrusion) {
    forEachWallStep(arc, [&](const AcGePoint3d& foot) { addEdge(path, foot, extrusion); });
}

void DrawDashThicknessEdges(GeometricPath& path, const AcGeCurve3d& curve, const AcGeVector3d& extrusion,
                            const DashLayout& layout) {
    // Dashes of 0 to 3, 5 to 5 and 8 to 10 on a length of 10 give edges at 3, 5 and 8. The curve's
    // ends are left out, and the dot gets one edge, as its second distance is no greater than the
    // last.
    double lastEdge = 0;
    layout.forEachDash([&](const Dash& dash) {
        for (const double distance : {dash.from, dash.to})
            if (distance > std::exchange(lastEdge, distance) && distance < layout.length)
                addEdge(path, curve.evalPoint(curve.paramAtLength(distance)), extrusion);
    });
}

void DrawDashedArcThicknessEdges(GeometricPath& path, const AcGeCircArc3d& arc, const AcGeVector3d& extrusion,
                                 const DashLayout& layout, const AcGeCurve3d& projection,
                                 const AcGeVector3d& viewDirection) {
    forEachWallStep(arc, [&](const AcGePoint3d& foot) {
        // The dashes are laid out on the projection, so the foot is carried there along the view
        // and measured, while the edge itself still rises from the arc.
        if (IsPenDownAt(layout, projection.lengthTo(projection.projParamOf(foot, viewDirection))))
            addEdge(path, foot, extrusion);
    });
}

} // namespace sheetwright
