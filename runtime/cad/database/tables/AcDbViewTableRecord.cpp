/*
 * Turns the stored settings of a view into matrices between world, display and projected
 * coordinates. The view direction serves twice: its direction orients the display, and its length
 * is the camera's distance from the target in the perspective. Setters therefore keep that length,
 * and only the matrix code normalises it.
 */
#include "runtime/cad/database/tables/AcDbViewTableRecord.h"

#include "runtime/cad/geometry/AcGeMatrix3d.h"

#include <cmath>

namespace sheetwright {

RX_DEFINE_CLASS(AcDbAbstractViewTableRecord, AcDbSymbolTableRecord, u"");
RX_DEFINE_CLASS(AcDbViewTableRecord, AcDbAbstractViewTableRecord, u"VIEW");
RX_DEFINE_CLASS(AcDbViewportTableRecord, AcDbAbstractViewTableRecord, u"VPORT");

bool AcDbUcs::isWorld() const {
    return origin.isEqualTo(AcGePoint3d::kOrigin) && xAxis.isEqualTo(AcGeVector3d::kXAxis) &&
           yAxis.isEqualTo(AcGeVector3d::kYAxis);
}

AcGeMatrix3d displayToWorld(const AcGeVector3d& viewDirection, const AcGePoint3d& target, double twist) {
    // A zero vector cannot be normalised, so it counts as looking down from above.
    const AcGeVector3d normal = viewDirection.isZeroLength() ? AcGeVector3d::kZAxis : viewDirection.normal();
    // The rightmost factor applies first: undo the twist about z, tilt the plane to face the
    // camera, then move the origin to the target.
    return AcGeMatrix3d::translation(target.asVector()) * AcGeMatrix3d::planeToWorld(normal) *
           AcGeMatrix3d::rotation(-twist, AcGeVector3d::kZAxis);
}

AcGeMatrix3d lensPerspective(double lensLength, double distance, double viewWidth, double viewHeight) {
    constexpr double kFilmDiagonal = 42.0;
    // Scales the lens from film to window: a 12 by 9 window has a diagonal of 15, so a 42 mm lens
    // gives a focus of 15.
    const double focus = std::hypot(viewWidth, viewHeight) * lensLength / kFilmDiagonal;
    AcGeMatrix3d perspective;
    // With no distance or no focus the matrix stays as constructed, which also avoids dividing by
    // zero.
    if (distance * focus != 0) {
        perspective(2, 2) = (2 * focus - distance) / focus;
        perspective(2, 3) = (distance - focus) * (distance - focus) / focus;
        perspective(3, 2) = -1 / focus;
        // The last row makes w = (distance - z) / focus: 0 at the camera, and 1 at z = distance -
        // focus, where sizes are unchanged.
        perspective(3, 3) = distance / focus;
    }
    return perspective;
}

AcDbExtents2d AcDbAbstractViewTableRecord::window() const {
    // The default centre (6, 4.5) with 12 by 9 gives the box from (0, 0) to (12, 9).
    const AcGeVector2d half{width_ / 2, height_ / 2};
    return {center_ - half, center_ + half};
}

void AcDbAbstractViewTableRecord::setWindow(const AcDbExtents2d& window) {
    setCenterPoint(window.center());
    setWidth(window.width());
    setHeight(window.height());
}

void AcDbAbstractViewTableRecord::setViewDirection(const AcGeVector3d& direction) {
    change(direction_, direction.isZeroLength() ? AcGeVector3d::kZAxis : direction);
}

AcGeMatrix3d AcDbAbstractViewTableRecord::displayToWorld() const {
    // Qualified because the member of the same name hides the free function.
    return sheetwright::displayToWorld(direction_, target_, twist_);
}

AcGeMatrix3d AcDbAbstractViewTableRecord::worldToProjected() const {
    const AcGeMatrix3d worldToDisplay = displayToWorld().inverse();
    if (!isPerspective_)
        return worldToDisplay;
    // The perspective is defined in display coordinates, so it has to follow the change from world
    // to display.
    return lensPerspective(lensLength_, direction_.length(), width_, height_) * worldToDisplay;
}

void AcDbAbstractViewTableRecord::setViewFrom(const AcDbAbstractViewTableRecord& other) {
    setWindow(other.window());
    setTarget(other.target_);
    setViewDirection(other.direction_);
    setViewTwist(other.twist_);
    setPerspectiveEnabled(other.isPerspective_);
    setLensLength(other.lensLength_);
    setFrontClipEnabled(other.clipsFront_);
    setFrontClipDistance(other.frontDistance_);
    setBackClipEnabled(other.clipsBack_);
    setBackClipDistance(other.backDistance_);
}

ResbufChain AcDbAbstractViewTableRecord::dxfGroups() const {
    return {{AcDb::kDxfRenderMode, std::int64_t{renderMode_}}};
}

} // namespace sheetwright
