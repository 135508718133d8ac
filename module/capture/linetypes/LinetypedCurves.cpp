/*
 * Sends curves to a DashWalk, after dropping empty splines, composites and polylines. Solid lines
 * without thickness skip the walk and join the pending path, as does the outline of an undashed
 * polygon. NURBS curves first become Bezier segments and go on through drawLinetypedSpline, whose
 * empty check then covers them too. A DashWalk keeps a reference to its curve, so each is built
 * and used within one expression, while a temporary curve is still alive.
 */
#include "module/capture/linetypes/LinetypedCurves.h"

#include "module/capture/PdfGiWorldGeometry.h"
#include "module/capture/linetypes/DashWalk.h"
#include "module/capture/paths/CurveApproximation.h"
#include "runtime/cad/geometry/curves/AcGeCircArc3d.h"
#include "runtime/cad/geometry/curves/AcGeCompositeCurve3d.h"
#include "runtime/cad/geometry/curves/AcGeCubicSplineCurve3d.h"
#include "runtime/cad/geometry/curves/AcGeEllipArc3d.h"
#include "runtime/cad/geometry/curves/AcGeLineSeg3d.h"
#include "runtime/cad/geometry/curves/AcGeNurbCurve3d.h"
#include "runtime/cad/geometry/curves/AcGePolyline3d.h"

namespace sheetwright {

void DrawEllipseWithLinetype(PdfGiWorldGeometry& geometry, const AcGeEllipArc3d& ellipse) {
    DashWalk(geometry, ellipse).draw();
}

void PdfGiWorldGeometry::drawLinetypedLine(const AcGeLineSeg3d& line) {
    // Most of any drawing goes this way.
    if (traits.linePattern().count == 0 && traits.thickness() == 0)
        pendingPath().addLine(line.startPoint(), line.endPoint());
    else
        DashWalk(*this, line).draw();
}

void PdfGiWorldGeometry::drawLinetypedArc(const AcGeCircArc3d& arc) {
    DashWalk(*this, arc).draw();
}

void PdfGiWorldGeometry::drawLinetypedSpline(const AcGeCubicSplineCurve3d& spline) {
    if (!spline.segments().empty())
        DashWalk(*this, spline).draw();
}

void PdfGiWorldGeometry::drawLinetypedCompositeCurve(const AcGeCompositeCurve3d& composite) {
    if (!composite.getCurveList().empty())
        DashWalk(*this, composite).draw();
}

void PdfGiWorldGeometry::drawLinetypedPolyline3d(const AcGePolyline3d& polyline) {
    if (polyline.numFitPoints() > 0)
        DashWalk(*this, polyline).draw();
}

void PdfGiWorldGeometry::drawLinetypedPolygon(Points points) {
    if (points.empty())
        return;
    if (DrawsDashed(*this)) {
        // The remainder brings the last side back to the start: of 4 points, side 3 runs from
        // point 3 to point 0. Each side is dashed as a line of its own.
        for (std::size_t i = 0; i < points.size(); ++i)
            drawLinetypedLine({points[i], points[(i + 1) % points.size()]});
    } else {
        // One closed figure keeps the outline whole for a fill, which separate lines would not.
        pendingPath().addPolyline(points);
        pendingPath().close();
    }
}

void PdfGiWorldGeometry::drawLinetypedCurve(const AcGeCurve3d& curve) {
    if (curve.type() == AcGe::kNurbCurve3d)
        drawLinetypedSpline(SplineToBezier(static_cast<const AcGeNurbCurve3d&>(curve)));
    else if (curve.getInterval().length() > 0)
        DashWalk(*this, curve).draw();
}

} // namespace sheetwright
