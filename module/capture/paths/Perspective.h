// What a view in perspective asks of line art. Dividing by depth would bring what lies behind the eye back
// onto the page, upside down, and it does not take a Bezier curve to the curve of its control points' images.
#pragma once

namespace sheetwright {

class AcGeMatrix3d;
class GeometricPath;
struct AcGePoint3d;

/// Always true without perspective.
bool IsInFrontOfEye(const AcGePoint3d& point, const AcGeMatrix3d& modelToPage);
/// Anything nearer is magnified ten thousand times, which takes it off the page.
inline constexpr double kNearestDepth = 1e-4;

/// Of a point whose depth ahead of the eye, in focal lengths, is known: the last row of `modelToPage` times
/// it.
constexpr bool IsInFrontOfEye(double depth) {
    return depth >= kNearestDepth;
}

/// The part of the path that lies in front of the eye, with its curves in pieces so short that perspective
/// hardly bends them. A filled outline is closed along the cut.
GeometricPath CutForPerspective(const GeometricPath& path, const AcGeMatrix3d& modelToPage, bool filled);

} // namespace sheetwright
