/*
 * Turns a viewport entity or a view table record into a camera, and the camera into matrices. Both
 * `setFrom` overloads test the heights before they change anything, fill a `Camera` and leave the
 * matrices to `lookThrough`; the one for a viewport entity then carries the result on to the
 * paper. The free functions at the end answer single questions about a view without building a
 * `PdfGiViewport`, and share the clip helpers with it.
 */
#include "module/capture/draw/PdfGiViewport.h"

#include "module/platform/holders/AcSmartPtr.h"
#include "runtime/cad/database/tables/AcDbViewTableRecord.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"

namespace sheetwright {
namespace {

// A plane that is off gives no value, so a distance still stored for it does not count.
std::optional<double> planeIf(bool enabled, double distance) {
    return enabled ? std::optional(distance) : std::nullopt;
}

AcGiDepthClip depthClipOf(const AcDbAbstractViewTableRecord& view) {
    return {planeIf(view.frontClipEnabled(), view.frontClipDistance()),
            planeIf(view.backClipEnabled(), view.backClipDistance())};
}

AcGiDepthClip depthClipOf(const AcDbViewport& viewport) {
    return {planeIf(viewport.isFrontClipOn(), viewport.frontClipDistance()),
            planeIf(viewport.isBackClipOn(), viewport.backClipDistance())};
}

// A plane that is off and a plane that is on at distance 0 count alike. Front on at 0 with back
// off gives false; front on at 2.5 gives true.
bool clipsOffTarget(const AcGiDepthClip& clip) {
    return clip.front.value_or(0) != 0 || clip.back.value_or(0) != 0;
}

} // namespace

bool PdfGiViewport::setFromView(AcDbObjectId id, bool isView) {
    if (isView) {
        const AcSmartPtr<AcDbAbstractViewTableRecord> view(id);
        return view && setFrom(*view);
    }
    const AcSmartPtr<AcDbViewport> viewport(id);
    return viewport && setFrom(*viewport);
}

bool PdfGiViewport::setFrom(const AcDbAbstractViewTableRecord& view) {
    // The height divides the width below. Written as a negation, the test turns away NaN as well
    // as zero and negative heights.
    if (!(view.height() > 0))
        return false;
    lookThrough({.target = view.target(),
                 .direction = view.viewDirection(),
                 .twist = view.viewTwist(),
                 .eyeOffset = {},
                 .viewHeight = view.height(),
                 .aspectRatio = view.width() / view.height(),
                 .lensLength = view.lensLength(),
                 .isPerspective = view.perspectiveEnabled()});
    depthClip_ = depthClipOf(view);
    renderMode_ = view.renderMode();
    return true;
}

bool PdfGiViewport::setFrom(const AcDbViewport& viewport) {
    // Both heights are divisors: the paper height in the aspect ratio, the view height in the
    // scaling.
    if (!(viewport.height() > 0 && viewport.viewHeight() > 0))
        return false;
    // A direction of no length gives no axis to look along, so the view from above stands in for
    // it.
    const AcGeVector3d direction = viewport.viewDirection();
    lookThrough({.target = viewport.viewTarget(),
                 .direction = direction.isZeroLength() ? AcGeVector3d::kZAxis : direction,
                 .twist = viewport.twistAngle(),
                 .eyeOffset = AcGePoint3d(viewport.viewCenter()).asVector(),
                 .viewHeight = viewport.viewHeight(),
                 .aspectRatio = viewport.width() / viewport.height(),
                 .lensLength = viewport.lensLength(),
                 .isPerspective = viewport.isPerspectiveOn()});
    // Has to follow `lookThrough`, which sets `viewTransform_` anew. The scaling acts first, then
    // the move to the viewport's center: a viewport 100 high that shows 2000 units scales by 0.05.
    viewTransform_.preMultBy(AcGeMatrix3d::translation(viewport.centerPoint().asVector()) *
                             AcGeMatrix3d::scaling(viewport.height() / viewport.viewHeight()));
    depthClip_ = depthClipOf(viewport);
    renderMode_ = GetViewportRenderModeCode(viewport.objectId());
    windowId_ = viewport.number();
    return true;
}

void PdfGiViewport::lookThrough(const Camera& camera) {
    camera_ = camera;
    // Read from right to left: the eye offset is applied in eye coordinates, before the turn and
    // move into the world. A viewport's view center thus becomes the eye origin.
    const AcGeMatrix3d eyeToWorld = displayToWorld(camera.direction, camera.target, camera.twist) *
                                    AcGeMatrix3d::translation(camera.eyeOffset);
    worldToEye_ = eyeToWorld.inverse();

    // A parallel view gets the identity, so `doPerspective` returns its point unchanged.
    perspective_ = camera.isPerspective
                       ? lensPerspective(camera.lensLength, camera.direction.length(),
                                         camera.aspectRatio * camera.viewHeight, camera.viewHeight)
                       : AcGeMatrix3d::kIdentity;
    viewTransform_ = perspective_ * worldToEye_;
}

// The mode is read from the object's entity data. A missing or out-of-range value becomes
// wireframe before the cast.
AcDb::RenderMode GetViewportRenderModeCode(AcDbObjectId id) {
    const ResbufChain groups = acdbEntGet(id);
    const Resbuf* mode = findGroup(groups, AcDb::kDxfRenderMode);
    if (!mode || mode->integer() < AcDb::k2DOptimized || mode->integer() > AcDb::kGouraudShadedWithWireframe)
        return AcDb::kWireframe;
    return static_cast<AcDb::RenderMode>(mode->integer());
}

bool ViewHasFrontBackClip(const AcDbAbstractViewTableRecord& view) {
    return clipsOffTarget(depthClipOf(view));
}

bool ViewportHasFrontBackClip(const AcDbViewport& viewport) {
    return clipsOffTarget(depthClipOf(viewport));
}

// Rests on the order of the enumeration, in which the modes without hidden lines or shading come
// before `kHiddenLine`.
bool ViewRenderModeIsWireframe(const AcDbAbstractViewTableRecord& view) {
    return view.renderMode() < AcDb::kHiddenLine;
}

} // namespace sheetwright
