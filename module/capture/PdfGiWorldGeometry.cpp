/*
 * Ties transforms, clips, traits and content together for the page being drawn. Path segments
 * gather in a pending path, and anything that changes the transform or the clip writes that path
 * out first, so that it keeps the state it was drawn under. Passes set the page and viewport
 * transforms, while entities push and pop model transforms and clips within them.
 */
#include "module/capture/PdfGiWorldGeometry.h"

#include "module/capture/DrawEntity.h"
#include "module/capture/blocks/FormCache.h"
#include "module/capture/overrides/DrawOverrideRegistry.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/text/fonts/TextMeasureHelper.h"
#include "runtime/cad/geometry/WindowInPlane.h"

namespace sheetwright {
namespace {

/// What is pending was drawn under the old transform, and dashes are measured on the page.
template <class Change>
void changeTransform(PdfGiWorldGeometry& geometry, Change change) {
    geometry.flushPendingPath();
    // The transform stack updates the context's scale, so it is compared before and after. A pure
    // move or turn leaves it equal and spares the linetype the rescaling.
    const double previousScale = geometry.context.scale;
    change();
    if (geometry.context.scale != previousScale)
        geometry.traits.rescaleLinetype();
}

} // namespace

// Members are built in the order of their declaration: `content` takes the clips and the
// transform's matrix, so both must stay declared before it.
PdfGiWorldGeometry::PdfGiWorldGeometry(PdfGiContext& drawingContext, PdfGiSubEntityTraits& entityTraits)
    : context(drawingContext), traits(entityTraits), transforms(context),
      content(traits.graphicsState, transforms.modelToPage(), clips),
      formCache(std::make_unique<FormCache>()) {
    RegisterDrawOverrides();
}

// Defined here, where `FormCache` and `TextMeasureHelper` are complete types, as their owning
// pointers need.
PdfGiWorldGeometry::~PdfGiWorldGeometry() = default;

void PdfGiWorldGeometry::beginPage(folium::Page* page) {
    // The previous page's content is committed before the writer turns to the new page.
    commitContent();
    content.beginPage(page);
}

void PdfGiWorldGeometry::commitContent() {
    traits.resetForEntity();
    // Releasing the clip also flushes the pending path, so this has to come before the commit or
    // the last strokes would miss the page.
    releaseCurrentClip();
    content.commit();
}

void PdfGiWorldGeometry::setPageTransform(const AcGeMatrix3d& transform) {
    changeTransform(*this, [&] { transforms.setPageTransform(transform); });
}

void PdfGiWorldGeometry::setViewportTransform(const AcGeMatrix3d& transform) {
    changeTransform(*this, [&] { transforms.setViewportTransform(transform); });
    // A new viewport transform starts a new pass for the cached forms; a page transform alone does
    // not.
    formCache->beginPass();
}

void PdfGiWorldGeometry::pushModelTransform(const AcGeMatrix3d& transform) {
    changeTransform(*this, [&] { transforms.push(transform); });
}

void PdfGiWorldGeometry::popModelTransform() {
    changeTransform(*this, [&] { transforms.pop(); });
}

void PdfGiWorldGeometry::beginRectClip() {
    using folium::floatToFixed;
    const AcGeVector2d size = context.clipMax - context.clipMin;
    // An origin and a size, not two corners: a clip from (10, 20) to (110, 70) gives 10, 20, 100,
    // 50.
    const folium::PathWord rectangle[] = {folium::kRectangle, floatToFixed(context.clipMin.x),
                                          floatToFixed(context.clipMin.y), floatToFixed(size.x),
                                          floatToFixed(size.y)};
    // Flushed while the old clip is still in force; after the next line the pending path would be
    // cut by the new one.
    flushPendingPath();
    clips.currentClip = PageCraft.newClip();
    content.addToClip(rectangle);
}

void PdfGiWorldGeometry::releaseCurrentClip() {
    flushPendingPath();
    clips.clear();
}

void PdfGiWorldGeometry::pushClipPolygon(Points polygon) {
    AcDbExtents2d box;
    // The box is taken in page coordinates from the transformed corners, so it also bounds a
    // polygon that the transform turns.
    for (const AcGePoint3d& point : polygon)
        box.addPoint((modelToPage() * point).xy());

    // A path of its own, since the pending one is written out as a stroke when it grows long.
    GeometricPath outline;
    outline.addPolyline(polygon);

    flushPendingPath();
    clips.push(box);
    content.addToClip(outline);
}

void PdfGiWorldGeometry::popClipBoundary() {
    flushPendingPath();
    clips.pop();
}

// No value means that the window is unknown and nothing may be left out on its account. Otherwise
// a point goes from the plane to the model and then to the page, which is why `planeToModel`
// stands on the right.
std::optional<AcDbExtents2d> PdfGiWorldGeometry::visibleWindow(const AcGeMatrix3d& planeToModel) const {
    // A form is placed again where other parts of it show.
    if (state.blockDepth > 0 && context.formXEnable)
        return std::nullopt;

    return windowInPlane(modelToPage() * planeToModel, clips.inkReach());
}

bool PdfGiWorldGeometry::draw(const AcGiDrawable& drawable) {
    DrawDrawable(*this, drawable);
    flushPendingPath();
    // True even when the nesting limits refused the drawable, so the caller does not learn of it
    // here.
    return true;
}

} // namespace sheetwright
