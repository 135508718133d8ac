// The kinds of curve, under the host's codes.
#pragma once

namespace sheetwright::AcGe {

enum EntityId {
    kCircArc2d = 10,
    kCircArc3d = 11,
    kEllipArc2d = 16,
    kEllipArc3d = 17,
    kLineSeg2d = 22,
    kLineSeg3d = 23,
    kNurbCurve2d = 36,
    kPolyline3d = 40,
    kNurbCurve3d = 42,
    kCubicSplineCurve3d = 44,
    kCompositeCrv3d = 47,
};

} // namespace sheetwright::AcGe
