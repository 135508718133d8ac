// The lines that join a curve with thickness to its copy at the top.
#pragma once

namespace sheetwright {

class AcGeCircArc3d;
class AcGeCurve3d;
class GeometricPath;
struct AcGeVector3d;
struct DashLayout;

/// An edge at each end of the curve.
void DrawCurveThicknessEdges(GeometricPath& path, const AcGeCurve3d& curve, const AcGeVector3d& extrusion);

/// Edges at close, even steps, which shade the arc's wall.
void DrawArcThicknessEdges(GeometricPath& path, const AcGeCircArc3d& arc, const AcGeVector3d& extrusion);

/// An edge wherever a dash begins or ends between the curve's ends.
void DrawDashThicknessEdges(GeometricPath& path, const AcGeCurve3d& curve, const AcGeVector3d& extrusion,
                            const DashLayout& layout);

/// Those edges of an arc's wall that stand on a dash. The dashes lie along the arc's projection.
void DrawDashedArcThicknessEdges(GeometricPath& path, const AcGeCircArc3d& arc, const AcGeVector3d& extrusion,
                                 const DashLayout& layout, const AcGeCurve3d& projection,
                                 const AcGeVector3d& viewDirection);

} // namespace sheetwright
