/*
 * Lifts a flat boundary edge into space, takes it to the world and lets it continue the path,
 * either as a curve or as a polyline of sample points.
 */
#include "module/capture/paths/HatchEdges.h"

#include "module/capture/paths/GeometricPath.h"
#include "runtime/cad/geometry/curves/AcGeCurve2d.h"
#include "runtime/cad/geometry/curves/AcGeNurbCurve3d.h"
#include "runtime/cad/geometry/curves/AcGePolyline3d.h"

namespace sheetwright {
namespace {

bool needsSampling(const AcGeCurve3d& curve) {
    if (curve.type() != AcGe::kNurbCurve3d)
        return false;
    const auto& spline = static_cast<const AcGeNurbCurve3d&>(curve);
    // A broken spline is not sampled. It goes on to the path as a curve, where SplineToBezier
    // warns about it.
    return spline.isValid() && (spline.isRational() || spline.degree() > 3);
}

} // namespace

void AppendHatchEdge(GeometricPath& path, const AcGeCurve2d& edge, const AcGeMatrix3d& planeToWorld,
                     double deviation) {
    AcGeCurve3d::Ptr curve = edge.inSpace();
    if (planeToWorld != AcGeMatrix3d::kIdentity)
        curve = curve->transformed(planeToWorld);
    if (needsSampling(*curve))
        path.continueWith(AcGePolyline3d(curve->getSamplePoints(deviation)));
    else
        path.continueWith(*curve);
}

} // namespace sheetwright
