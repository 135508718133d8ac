/*
 * Maps between a viewport's rectangle on the sheet and the world behind it, and finds a depth
 * there that clipping leaves visible.
 */
#include "module/plotroute/markers/ViewportGeometry.h"

#include "runtime/cad/entities/blocks/AcDbViewport.h"

namespace sheetwright {

AcGeMatrix3d ComputeViewportTransform(const AcDbViewport& viewport) {
    // A viewport 100 high that shows a view 500 high gives 5, so a point 10 right of its centre
    // lies 50 right of the view's centre.
    const double scale = viewport.viewHeight() / viewport.height();
    const AcGeMatrix3d paperToEye =
        AcGeMatrix3d::scaling(scale) * AcGeMatrix3d::translation(-viewport.centerPoint().asVector());
    const AcGeMatrix3d eyeToWorld =
        displayToWorld(viewport.viewDirection(), viewport.viewTarget(), viewport.twistAngle()) *
        AcGeMatrix3d::translation(AcGeVector3d(viewport.viewCenter().asVector()));
    if (!viewport.isPerspectiveOn())
        return eyeToWorld * paperToEye;
    const AcGeMatrix3d perspective = lensPerspective(viewport.lensLength(), viewport.viewDirection().length(),
                                                     viewport.width() * scale, viewport.viewHeight());
    // The matrix on the right acts first. The sheet holds projected points, so the perspective is
    // undone before the view is turned into the world.
    return eyeToWorld * perspective.inverse() * paperToEye;
}

AcGePoint3d ClipToViewportFrontBack(const AcDbViewport& viewport, const AcGePoint3d& point) {
    if (!viewport.isFrontClipOn() && !viewport.isBackClipOn())
        return point;
    // A plane that is off is put where it leaves room on the visible side of the other.
    double front = viewport.frontClipDistance();
    double back = viewport.backClipDistance();
    // A back plane at 10 puts the front at 20 and the point at 15; one at -10 puts them at 10 and
    // 0.
    if (!viewport.isFrontClipOn())
        front = back < 0 ? -back : 2 * back;
    if (!viewport.isBackClipOn())
        back = front < 0 ? 2 * front : -front;
    const AcGeVector3d toCamera = viewport.viewDirection().normal();
    return point + toCamera * ((front + back) / 2 - (point - viewport.viewTarget()).dotProduct(toCamera));
}

} // namespace sheetwright
