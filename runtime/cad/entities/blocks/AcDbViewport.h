// A window on a sheet through which model space is seen. Viewport 1 of a layout is the view of the sheet
// itself.
#pragma once

#include "runtime/cad/database/AcDbEntity.h"
#include "runtime/cad/database/tables/AcDbViewTableRecord.h"

namespace sheetwright {

// Joins two sets of measures: center, width and height place the window on the sheet, while View
// says which part of the model fills it. The scale follows from the two heights: a window 100 high
// with a view height of 5000 shows the model at 1:50. Status bits are kept in one integer, and the
// setters that take a value pass through change().
class AcDbViewport : public AcDbEntity {
    RX_DECLARE_CLASS(AcDbViewport);

public:
    /// The bits of DXF group 90 that matter here.
    enum StatusFlag {
        // Values are fixed by the file format, because the status integer is written out as it
        // stands.
        kPerspective = 0x1,
        kFrontClip = 0x2,
        kBackClip = 0x4,
        kHiddenLinesRemoved = 0x800,
        kLocked = 0x4000,
        kNonRectClip = 0x10000,
        // Set means off, so a status of 0 is a viewport that is on.
        kOff = 0x20000,
    };

    /// How model space is seen.
    struct View {
        AcGePoint2d center; ///< In display coordinates.
        // Divides the window's height to give the scale, so it must not be zero.
        double height = 1;  ///< In model units.
        AcGePoint3d target;
        AcGeVector3d direction = AcGeVector3d::kZAxis; ///< From the target to the camera.
        double twist = 0;
        double lensLength = 50;
        // Kept apart from the kFrontClip bit: a distance of 0 does not mean that there is no front
        // clip, and the same goes for the back.
        double frontClipDistance = 0;
        double backClipDistance = 0;
    };

    AcDbViewport() = default;
    AcDbViewport(const AcGePoint3d& center, double width, double height, const View& view)
        : center_(center), width_(width), height_(height), view_(view) {}

    // A new viewport has number 0 and draws its rectangle; only number 1 is taken for the sheet
    // itself.
    int number() const { return number_; }
    void setNumber(int number) { change(number_, number); }

    // The window on the sheet.
    const AcGePoint3d& centerPoint() const { return center_; }
    void setCenterPoint(const AcGePoint3d& center) { change(center_, center); }
    double width() const { return width_; }
    void setWidth(double width) { change(width_, width); }
    double height() const { return height_; }
    void setHeight(double height) { change(height_, height); }

    const View& view() const { return view_; }
    void setView(const View& view) { change(view_, view); }
    const AcGePoint2d& viewCenter() const { return view_.center; }
    // Changes one part of the view and leaves target, direction and the rest alone.
    void setViewCenter(const AcGePoint2d& center) { change(view_.center, center); }
    double viewHeight() const { return view_.height; }
    void setViewHeight(double height) { change(view_.height, height); }
    const AcGePoint3d& viewTarget() const { return view_.target; }
    const AcGeVector3d& viewDirection() const { return view_.direction; }
    double twistAngle() const { return view_.twist; }
    double lensLength() const { return view_.lensLength; }
    double frontClipDistance() const { return view_.frontClipDistance; }
    double backClipDistance() const { return view_.backClipDistance; }

    int statusFlags() const { return status_; }
    // Replaces the whole set of bits, unlike setStatus(), which touches one.
    void setStatusFlags(int flags) { change(status_, flags); }
    // Locking a viewport that is off turns 0x20000 into 0x24000; unlocking it gives 0x20000 again.
    void setStatus(StatusFlag flag, bool on) { setStatusFlags(on ? status_ | flag : status_ & ~flag); }
    bool isOn() const { return !(status_ & kOff); }
    void setOn() { setStatus(kOff, false); }
    void setOff() { setStatus(kOff, true); }
    bool isPerspectiveOn() const { return status_ & kPerspective; }
    bool isFrontClipOn() const { return status_ & kFrontClip; }
    bool isBackClipOn() const { return status_ & kBackClip; }
    bool hiddenLinesRemoved() const { return status_ & kHiddenLinesRemoved; }
    void removeHiddenLines() { setStatus(kHiddenLinesRemoved, true); }
    void showHiddenLines() { setStatus(kHiddenLinesRemoved, false); }

    /// False also when the entity that was to clip is missing.
    bool isNonRectClipOn() const;
    // The stored id, whether or not the clip is on. Use isNonRectClipOn() to learn if it takes
    // effect.
    AcDbObjectId nonRectClipEntityId() const { return clipEntityId_; }
    // Does not set kNonRectClip; the outline takes over only once that bit is set as well.
    void setNonRectClipEntityId(AcDbObjectId entityId) { change(clipEntityId_, entityId); }

    const AcDbUcs& getUcs() const { return ucs_; }
    void setUcs(const AcDbUcs& ucs) { change(ucs_, ucs); }
    void setUcsToWorld() { setUcs({}); }

    // Refers to the viewport's own list, which freezing and thawing alter, so do not call them
    // while looping over it.
    const AcDbObjectIdArray& getFrozenLayerList() const { return frozenLayerIds_; }
    // Stores the list as given, duplicates included; freezeLayersInViewport() is the one that
    // leaves them out.
    void setFrozenLayerList(AcDbObjectIdArray layerIds) { change(frozenLayerIds_, std::move(layerIds)); }
    void freezeLayersInViewport(const AcDbObjectIdArray& layerIds);
    void thawLayersInViewport(const AcDbObjectIdArray& layerIds);
    bool isLayerFrozenInViewport(AcDbObjectId layerId) const;

    AcDb::RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(AcDb::RenderMode mode) { change(renderMode_, mode); }
    AcDb::ShadePlotType shadePlot() const { return shadePlot_; }
    void setShadePlot(AcDb::ShadePlotType type) { change(shadePlot_, type); }
    AcDbObjectId shadePlotId() const { return shadePlotId_; }
    void setShadePlotId(AcDbObjectId styleId) { change(shadePlotId_, styleId); }

    /// Draws the window's rectangle, unless another entity is its outline or it is the sheet's own.
    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;
    ResbufChain dxfGroups() const override;
    void translateIds(const AcDbIdMapping& mapping) override;

private:
    AcGePoint3d center_;
    double width_ = 1;
    double height_ = 1;
    View view_;
    AcDbUcs ucs_;
    int number_ = 0;
    int status_ = 0;
    AcDb::RenderMode renderMode_ = AcDb::k2DOptimized;
    AcDb::ShadePlotType shadePlot_ = AcDb::kShadePlotAsDisplayed;
    AcDbObjectId shadePlotId_;
    AcDbObjectId clipEntityId_;
    // Order has no meaning here. Thawing removes every copy of an id.
    AcDbObjectIdArray frozenLayerIds_;
};

} // namespace sheetwright
