// Adds the edges of a hatch's boundary to a path.
#pragma once

namespace sheetwright {

class AcGeCurve2d;
class AcGeMatrix3d;
class GeometricPath;

/// Adds one edge of a loop, taken to the world by `planeToWorld`. An edge continues the loop under way,
/// across any gap, so that a loop is one subpath: close the path after each loop's last edge. Splines with
/// weights or of a degree above 3 become lines within `deviation` of the curve.
void AppendHatchEdge(GeometricPath& path, const AcGeCurve2d& edge, const AcGeMatrix3d& planeToWorld,
                     double deviation);

} // namespace sheetwright
