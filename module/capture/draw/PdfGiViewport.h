// The view through which a pass looks at the model, read from a viewport entity or a view table record, and
// the questions that the choice of route asks about such views.
#pragma once

#include "module/capture/draw/ModuleClass.h"
#include "runtime/cad/graphics/AcGiViewport.h"
#include "runtime/cad/rx/AcDbEnums.h"
#include "runtime/cad/rx/AcDbObjectId.h"

namespace sheetwright {

class AcDbAbstractViewTableRecord;
class AcDbViewport;

class PdfGiViewport final : public ModuleClass<PdfGiViewport, AcGiViewport> {
public:
    static constexpr std::u16string_view kClassName = u"PdfGiViewport";

    /// Reads a viewport entity or, with `isView`, a view table record. False, and nothing changes, when
    /// that cannot be opened or has no height.
    bool setFromView(AcDbObjectId id, bool isView);

    /// From the world to the layout's paper for a viewport entity; to display coordinates for a record.
    const AcGeMatrix3d& viewTransform() const { return viewTransform_; }

    /// In model units.
    double viewHeight() const { return camera_.viewHeight; }
    AcDb::RenderMode renderMode() const { return renderMode_; }

    AcGeMatrix3d getWorldToEyeTransform() const override { return worldToEye_; }
    bool isPerspective() const override { return camera_.isPerspective; }
    AcGePoint3d doPerspective(const AcGePoint3d& point) const override { return perspective_ * point; }
    AcGePoint3d doInversePerspective(const AcGePoint3d& point) const override {
        return perspective_.inverse() * point;
    }
    AcGePoint3d getCameraLocation() const override { return camera_.target + camera_.direction; }
    AcGePoint3d getCameraTarget() const override { return camera_.target; }
    AcGeVector3d getCameraUpVector() const override { return camera_.direction.perpVector(); }
    AcGeVector3d viewDir() const override { return camera_.direction; }
    AcGiDepthClip getFrontAndBackClipValues() const override { return depthClip_; }
    int acadWindowId() const override { return windowId_; }

private:
    struct Camera {
        AcGePoint3d target;
        AcGeVector3d direction = AcGeVector3d::kZAxis;
        double twist = 0;
        AcGeVector3d eyeOffset; ///< from the target to the origin of eye coordinates
        double viewHeight = 1;
        double aspectRatio = 1;
        double lensLength = 0;
        bool isPerspective = false;
    };

    bool setFrom(const AcDbAbstractViewTableRecord& view);
    bool setFrom(const AcDbViewport& viewport);
    void lookThrough(const Camera& camera);

    Camera camera_;
    AcGeMatrix3d worldToEye_;
    AcGeMatrix3d perspective_;
    AcGeMatrix3d viewTransform_;
    AcGiDepthClip depthClip_;
    AcDb::RenderMode renderMode_ = AcDb::k2DOptimized;
    int windowId_ = 1;
};

/// Wireframe when the object does not say.
AcDb::RenderMode GetViewportRenderModeCode(AcDbObjectId id);

/// Whether a clipping plane is on and lies off the target.
bool ViewHasFrontBackClip(const AcDbAbstractViewTableRecord& view);
bool ViewportHasFrontBackClip(const AcDbViewport& viewport);

bool ViewRenderModeIsWireframe(const AcDbAbstractViewTableRecord& view);

} // namespace sheetwright
