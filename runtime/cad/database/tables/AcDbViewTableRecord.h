// Views that are table records: named views, and "*Active", through which the model layout looks at model
// space.
#pragma once

#include "runtime/cad/database/tables/AcDbSymbolTable.h"
#include "runtime/cad/geometry/AcDbExtents.h"
#include "runtime/cad/geometry/AcGePoint2d.h"
#include "runtime/cad/geometry/AcGeVector3d.h"

namespace sheetwright {

class AcGeMatrix3d;

/// A user coordinate system, by default the world's.
struct AcDbUcs {
    AcGePoint3d origin;
    AcGeVector3d xAxis{1.0, 0.0, 0.0};
    AcGeVector3d yAxis{0.0, 1.0, 0.0};

    bool isWorld() const;
    bool operator==(const AcDbUcs&) const = default;
};

/// From display coordinates, whose origin is the target and whose z axis points at the camera, to the world.
AcGeMatrix3d displayToWorld(const AcGeVector3d& viewDirection, const AcGePoint3d& target, double twist);

/// The perspective, in display coordinates, of a camera at `distance` from the target with a 35 mm film.
AcGeMatrix3d lensPerspective(double lensLength, double distance, double viewWidth, double viewHeight);

class AcDbAbstractViewTableRecord : public AcDbSymbolTableRecord {
    RX_DECLARE_CLASS(AcDbAbstractViewTableRecord);

public:
    // What the view shows, in display coordinates.
    const AcGePoint2d& centerPoint() const { return center_; }
    void setCenterPoint(const AcGePoint2d& center) { change(center_, center); }
    double width() const { return width_; }
    void setWidth(double width) { change(width_, width); }
    double height() const { return height_; }
    void setHeight(double height) { change(height_, height); }

    /// The three above as one box.
    AcDbExtents2d window() const;
    void setWindow(const AcDbExtents2d& window);

    const AcGePoint3d& target() const { return target_; }
    void setTarget(const AcGePoint3d& target) { change(target_, target); }
    const AcGeVector3d& viewDirection() const { return direction_; }
    /// From the target to the camera. One without length looks down from above.
    void setViewDirection(const AcGeVector3d& direction);
    double viewTwist() const { return twist_; }
    void setViewTwist(double radians) { change(twist_, radians); }

    bool perspectiveEnabled() const { return isPerspective_; }
    void setPerspectiveEnabled(bool enabled) { change(isPerspective_, enabled); }
    double lensLength() const { return lensLength_; }
    void setLensLength(double millimetres) { change(lensLength_, millimetres); }

    bool frontClipEnabled() const { return clipsFront_; }
    void setFrontClipEnabled(bool enabled) { change(clipsFront_, enabled); }
    double frontClipDistance() const { return frontDistance_; }
    void setFrontClipDistance(double distance) { change(frontDistance_, distance); }
    bool backClipEnabled() const { return clipsBack_; }
    void setBackClipEnabled(bool enabled) { change(clipsBack_, enabled); }
    double backClipDistance() const { return backDistance_; }
    void setBackClipDistance(double distance) { change(backDistance_, distance); }

    AcDb::RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(AcDb::RenderMode mode) { change(renderMode_, mode); }

    const AcDbUcs& getUcs() const { return ucs_; }
    void setUcs(const AcDbUcs& ucs) { change(ucs_, ucs); }
    void setUcsToWorld() { setUcs({}); }

    AcGeMatrix3d displayToWorld() const;

    /// The inverse, followed by the perspective when that is on.
    AcGeMatrix3d worldToProjected() const;

    /// Looks the same way at the same window as another view. Name, coordinate system and render mode stay.
    void setViewFrom(const AcDbAbstractViewTableRecord& other);

    ResbufChain dxfGroups() const override;

private:
    AcGePoint2d center_{6.0, 4.5};
    double width_ = 12.0;
    double height_ = 9.0;
    AcGePoint3d target_;
    AcGeVector3d direction_{0.0, 0.0, 1.0};
    double twist_ = 0.0;
    double lensLength_ = 50.0;
    double frontDistance_ = 0.0;
    double backDistance_ = 0.0;
    AcDbUcs ucs_;
    AcDb::RenderMode renderMode_ = AcDb::k2DOptimized;
    bool isPerspective_ = false;
    bool clipsFront_ = false;
    bool clipsBack_ = false;
};

class AcDbViewTableRecord final : public AcDbAbstractViewTableRecord {
    RX_DECLARE_CLASS(AcDbViewTableRecord);
};

class AcDbViewportTableRecord final : public AcDbAbstractViewTableRecord {
    RX_DECLARE_CLASS(AcDbViewportTableRecord);
};

} // namespace sheetwright
