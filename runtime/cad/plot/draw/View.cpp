/*
 * Derives the view of the model from that of the sheet, either for the model layout or through a
 * viewport. Both ways copy the sheet's view and let lookThrough append the camera to worldToPage,
 * so that a point goes from world to eye, through the perspective if there is one, and on to the
 * page. Clipping is kept apart as half-spaces in world coordinates. The shading comes from the
 * plot settings, with hidden-line removal applied last.
 */
#include "runtime/cad/plot/draw/View.h"

#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/objects/AcDbVisualStyle.h"
#include "runtime/cad/database/tables/AcDbViewTableRecord.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"

namespace sheetwright::plot {
namespace {

/// What lies in a clipping plane shows, however it is rounded.
double slackAt(const AcGeMatrix3d& matrix, double z) {
    // Rounding errors grow with the numbers that are subtracted, so the slack does too; the 1
    // keeps it above zero at the origin.
    return 1e-9 * (1 + std::abs(z) + std::abs(matrix(2, 3)));
}

Shading shadingOf(AcDb::RenderMode mode) {
    // The comparisons rely on the order of the enumerators: whatever lies between hidden line and
    // flat with wireframe is drawn flat.
    if (mode <= AcDb::kWireframe)
        return Shading::Wireframe;
    if (mode == AcDb::kHiddenLine)
        return Shading::HiddenLine;
    return mode < AcDb::kFlatShadedWithWireframe ? Shading::Flat : Shading::FlatWithEdges;
}

Shading shadingOf(const AcDbVisualStyle* style) {
    // A missing style counts as 2D wireframe, while a type not listed here gets faces with edges.
    switch (style ? style->type() : AcDbVisualStyle::k2DWireframe) {
    case AcDbVisualStyle::k2DWireframe:
    case AcDbVisualStyle::k3DWireframe:
        return Shading::Wireframe;
    case AcDbVisualStyle::kHidden:
        return Shading::HiddenLine;
    case AcDbVisualStyle::kFlat:
    case AcDbVisualStyle::kGouraud:
        return Shading::Flat;
    default:
        return Shading::FlatWithEdges;
    }
}

template <class Settings>
Shading plottedShading(const Settings& settings, AcDb::RenderMode displayed) {
    switch (settings.shadePlot()) {
    case AcDb::kShadePlotAsDisplayed:
        return shadingOf(displayed);
    case AcDb::kShadePlotWireframe:
        return Shading::Wireframe;
    case AcDb::kShadePlotHidden:
        return Shading::HiddenLine;
    case AcDb::kShadePlotVisualStyle:
        return shadingOf(objectOf<AcDbVisualStyle>(settings.shadePlotId()));
    default:
        return Shading::Flat;
    }
}

Shading hiddenIf(bool removesHiddenLines, Shading shading) {
    // Only a wireframe is changed, so asking for hidden lines never takes the faces away from a
    // shaded view.
    return removesHiddenLines && shading == Shading::Wireframe ? Shading::HiddenLine : shading;
}

struct Camera {
    AcGeMatrix3d eyeToWorld;
    double distance = 1;
    std::optional<AcGeMatrix3d> perspective;
    std::optional<double> front;
    std::optional<double> back;
};

template <class Value>
std::optional<Value> onlyIf(bool isOn, const Value& value) {
    // The value is computed by the caller even when it is off, so lensPerspective also runs for
    // parallel views.
    return isOn ? std::optional(value) : std::nullopt;
}

void lookThrough(View& view, const Camera& camera) {
    const AcGeMatrix3d worldToEye = camera.eyeToWorld.inverse();
    view.eyeToWorld = camera.eyeToWorld;
    // The rightmost matrix acts first. What the caller has already put into worldToPage therefore
    // applies after the camera, and has to be there before this call.
    view.worldToPage.postMultBy(camera.perspective.value_or(AcGeMatrix3d::kIdentity) * worldToEye);

    // The camera sits at z = distance, where a perspective division breaks down. For a distance of
    // 50, points beyond z = 49.95 are cut off.
    constexpr double kNearestShare = 0.999;
    if (camera.perspective)
        view.depthRange.push_back(HalfSpace::below(worldToEye, kNearestShare * camera.distance));
    if (camera.front)
        view.depthRange.push_back(HalfSpace::below(worldToEye, *camera.front));
    if (camera.back)
        view.depthRange.push_back(HalfSpace::above(worldToEye, *camera.back));
}

} // namespace

HalfSpace HalfSpace::above(const AcGeMatrix3d& matrix, double z) {
    // The value at a point is its transformed z minus the limit, plus the slack. With the identity
    // and z = 5, a point at 5 gives 6e-9 and is kept. The bottom row is ignored, so the matrix
    // must not hold a perspective.
    return {{matrix(2, 0), matrix(2, 1), matrix(2, 2)}, matrix(2, 3) - z + slackAt(matrix, z)};
}

HalfSpace HalfSpace::below(const AcGeMatrix3d& matrix, double z) {
    // Negating both sides turns "at most" into "at least": for a limit of 5, a z of 3 gives -3 + 5
    // = 2 and is kept, a z of 7 gives -2.
    return above(AcGeMatrix3d::scaling(-1) * matrix, -z);
}

std::optional<View> viewOfModel(const View& sheet, const AcDbViewportTableRecord& record,
                                const AcDbLayout& layout) {
    if (!(record.height() > 0))
        return std::nullopt;
    const double distance = record.viewDirection().length();
    // Window, clip and viewport pointers stay those of the sheet, since this view fills the layout
    // itself.
    View view = sheet;
    lookThrough(view, {.eyeToWorld = record.displayToWorld(),
                       .distance = distance,
                       .perspective = onlyIf(
                           record.perspectiveEnabled(),
                           lensPerspective(record.lensLength(), distance, record.width(), record.height())),
                       .front = onlyIf(record.frontClipEnabled(), record.frontClipDistance()),
                       .back = onlyIf(record.backClipEnabled(), record.backClipDistance())});
    view.shading = hiddenIf(layout.plotHidden(), plottedShading(layout, record.renderMode()));
    view.height = record.height();
    return view;
}

std::optional<View> viewThrough(const View& sheet, const AcDbViewport& viewport, Clip::Ptr outline) {
    const AcDbViewport::View& seen = viewport.view();
    if (!(viewport.height() > 0 && seen.height > 0))
        return std::nullopt;
    // A viewport 10 high that shows 200 units has a scale of 0.05. A point 40 units right of the
    // view's center then lands 2 units right of the viewport's, and a width of 20 counts as 400
    // units for the lens.
    const double scale = viewport.height() / seen.height;
    const double distance = seen.direction.isZeroLength() ? 1 : seen.direction.length();

    View view = sheet;
    view.worldToPage.postMultBy(AcGeMatrix3d::translation(viewport.centerPoint().asVector()) *
                                AcGeMatrix3d::scaling(scale));
    // Moving by the center inside the eye's axes puts their origin in the middle of what is seen,
    // which is what the placement above expects.
    lookThrough(view, {.eyeToWorld = displayToWorld(seen.direction, seen.target, seen.twist) *
                                     AcGeMatrix3d::translation(AcGePoint3d(seen.center).asVector()),
                       .distance = distance,
                       .perspective = onlyIf(
                           viewport.isPerspectiveOn(),
                           lensPerspective(seen.lensLength, distance, viewport.width() / scale, seen.height)),
                       .front = onlyIf(viewport.isFrontClipOn(), seen.frontClipDistance),
                       .back = onlyIf(viewport.isBackClipOn(), seen.backClipDistance)});
    // The box must be read before the outline is moved away, and the outline must not be null.
    view.window = outline->box;
    view.clip = std::move(outline);
    view.shading = hiddenIf(viewport.hiddenLinesRemoved(), plottedShading(viewport, viewport.renderMode()));
    view.height = seen.height;
    view.viewport = &viewport;
    view.sheetViewport = nullptr;
    return view;
}

} // namespace sheetwright::plot
