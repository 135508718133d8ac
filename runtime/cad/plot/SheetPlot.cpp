/*
 * Draws a layout onto a page surface, block by block. A view of the sheet is worked out first; the
 * model, or the model as seen through each viewport, is then placed by views derived from it. Each
 * block goes through its own Geometry, straight to the page for wireframe or by way of a Scene for
 * other shadings. Viewports are clipped to outlines that are themselves drawn through the sheet's
 * view, so that clip and contents share page coordinates.
 */
#include "runtime/cad/plot/SheetPlot.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "runtime/cad/entities/curves/AcDb2dPolyline.h"
#include "runtime/cad/entities/curves/AcDbPoint.h"
#include "runtime/cad/entities/curves/AcDbPolyline.h"
#include "runtime/cad/geometry/BoxClipping.h"
#include "runtime/cad/plot/draw/Geometry.h"
#include "runtime/cad/plot/draw/PictureCache.h"
#include "runtime/cad/plot/page/Scene.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/WorkBudget.h"
#include "runtime/system/process/Termination.h"

namespace sheetwright::plot {
namespace {

/// As far as the numbers of a page reach, in points.
constexpr AcDbExtents2d kPageRange{{-29'000, -29'000}, {29'000, 29'000}};

/// The sheet's limits fill the medium, on which the drawing is turned clockwise.
AcGeMatrix3d layoutToPage(const AcDbLayout& layout) {
    const AcDbPlotSettings::Sheet sheet = layout.sheet();
    const AcDbPaperSize medium = layout.getPlotPaperSize();
    AcGeVector3d right = AcGeVector3d::kXAxis;
    // Each turn takes the right-hand axis a quarter clockwise: (1,0) becomes (0,-1), then (-1,0).
    for (int turn = 0; turn < layout.plotRotation(); ++turn)
        right = {right.y, -right.x, 0};
    const AcGeMatrix3d aboutMiddle = AcGeMatrix3d::coordSystem(
        {medium.width / 2, medium.height / 2, 0}, right, {-right.y, right.x, 0}, AcGeVector3d::kZAxis);
    // Applied from right to left: limits' centre to the origin, units to millimetres, turn and
    // move to the middle of the medium, millimetres to points. On a 200 by 100 medium at 10
    // millimetres per unit and one turn, a point one unit right of the centre lands at (100, 40)
    // millimetres before the last step.
    return AcGeMatrix3d::scaling(kPointsPerMillimetre) * aboutMiddle *
           AcGeMatrix3d::scaling(sheet.millimetresPerUnit) *
           AcGeMatrix3d::translation(-AcGePoint3d(sheet.limits.center()).asVector());
}

View viewOfSheet(const AcDbLayout& layout) {
    View view{.worldToPage = layoutToPage(layout), .window = kPageRange};
    if (layout.plotType() == AcDbPlotSettings::kWindow) {
        const AcDbExtents2d area = layout.getPlotWindowArea();
        view.window = {};
        // The box is rebuilt from the transformed corners because a turn can swap which of them is
        // the lower. Each is first brought within the page's range.
        for (const AcGePoint2d& corner : {area.minPoint(), area.maxPoint()})
            view.window.addPoint(
                closestPointInBox((view.worldToPage * AcGePoint3d(corner)).xy(), kPageRange));
    }
    // The sheet is seen through its own viewport, which hides its frozen layers as any viewport does.
    if (const auto* screen = objectOf<AcDbViewport>(layout.sheetViewportId())) {
        view.height = screen->viewHeight();
        view.sheetViewport = screen;
    }
    return view;
}

/// Gathers the strokes of an outline into one ring.
class OutlineCollector final : public Surface {
public:
    Ring outline;

    void stroke(Points points, const Pen&) override {
        // Strokes are joined in the order in which they arrive, with nothing put between them.
        outline.insert(outline.end(), points.begin(), points.end());
    }
    void setClip(const Clip::Ptr&) override {}
    void fill(Rings, FillRule, const Pen&) override {}
    void face(const Ring&, const Pen&) override {}
    void blend(std::span<const ShadedCorner>, const Pen&) override {}
    void picture(const std::shared_ptr<const Picture>&, const PictureCorners&, const Pen&) override {}
    void marker(Points) override {}
};

// Plots one layout. The pens and the picture cache are shared by all the blocks drawn, and the
// sheet's view is fixed at construction because every other view and every clip is derived from
// it.
class SheetPlotter {
public:
    SheetPlotter(const AcDbLayout& layout, Transparency transparency, Surface& page)
        : layout_(layout), database_(*layout.database()), page_(page), pens_(layout, transparency),
          pictures_(transparency), sheet_(viewOfSheet(layout)) {}

    // A model layout is a single block seen through the active view. A paper layout is its own
    // block plus one pass over model space for each viewport.
    void plot() {
        const AcDbObjectId blockId = layout_.getBlockTableRecordId();
        if (layout_.isModelLayout()) {
            const AcDbObjectId viewId = database_.activeViewId();
            return plotBlock(
                blockId, viewOfModel(sheet_, *objectOf<AcDbViewportTableRecord>(viewId), layout_), viewId);
        }

        // The sheet's own entities come before or after all the viewports, never between them, and
        // whatever is drawn later lies on top.
        if (!layout_.drawViewportsFirst())
            plotBlock(blockId, sheet_, blockId);
        // Number 1 is the viewport of the sheet itself, not a window onto the model. Once the work
        // budget is spent, no further viewport is started.
        for (const AcDbObjectId id : objectOf<AcDbBlockTableRecord>(blockId)->entityIds())
            if (const auto* viewport = objectOf<AcDbViewport>(id);
                viewport && viewport->isOn() && viewport->number() != 1 && !WorkBudget::isSpent())
                plotBlock(database_.modelSpaceId(), viewThrough(sheet_, *viewport, clipOf(*viewport)), id);
        if (layout_.drawViewportsFirst())
            plotBlock(blockId, sheet_, blockId);
    }

private:
    /// The viewer is the viewport or view that sees the block.
    void plotBlock(AcDbObjectId blockId, const std::optional<View>& view, AcDbObjectId viewerId) {
        if (!view)
            return warnAbout(viewerId.stub(), "a view without height is not drawn");
        // This refers to the database's own setting, so the size that suits this view is put there
        // only while the block is drawn.
        double& pointSize = database_.header().pdsize;
        const ScopedValue sized(pointSize, AcDbPoint::sizeInView(pointSize, view->height));

        Scene scene(page_);
        // Wireframe reaches the page as it is drawn. Other shadings are gathered in the scene and
        // reach the page through the flush, which must therefore follow the last entity.
        Geometry geometry(database_, pens_, pictures_, *view,
                          view->shading == Shading::Wireframe ? page_ : scene);
        for (const AcDbObjectId id : objectOf<AcDbBlockTableRecord>(blockId)->drawOrder())
            if (const auto* entity = objectOf<AcDbEntity>(id); entity && !isCancelRequested())
                geometry.draw(*entity);
        scene.flush();
    }

    Ring outlineOf(const AcDbEntity& boundary) {
        // The older kind of polyline is converted and sent through this method again, to take the
        // light polyline's path.
        if (const AcDb2dPolyline* heavy = AcDb2dPolyline::cast(&boundary))
            return outlineOf(heavy->asLightPolyline());
        OutlineCollector collector;
        const Projector projector(sheet_, collector);
        // A polyline's width is left out: the clip follows its centre line, with arcs replaced by
        // chords within the projector's deviation.
        if (const AcDbPolyline* polyline = AcDbPolyline::cast(&boundary))
            return projector.project(
                centreLineOf(*polyline, 0, polyline->numSegments(), projector.deviation()));

        // It is cut to the window as a ring, since cutting a stroke would open it.
        const View uncut{.worldToPage = sheet_.worldToPage, .window = kPageRange.grownBy(1e12)};
        Geometry(database_, pens_, pictures_, uncut, collector).drawBare(boundary);
        // The collected ring is already in page coordinates, so this view transforms nothing and
        // only cuts to the sheet's window.
        const View onPage{.worldToPage = {}, .window = sheet_.window};
        return Projector(onPage, collector).project(collector.outline);
    }

    // A boundary that draws nothing, such as a region, must not leave the viewport unclipped.
    Clip::Ptr clipOf(const AcDbViewport& viewport) {
        // Three outlines are tried in turn: the clip entity's, the viewport's plain rectangle, and
        // a ring without area.
        Ring outline = viewport.isNonRectClipOn()
                           ? outlineOf(*objectOf<AcDbEntity>(viewport.nonRectClipEntityId()))
                           : Ring();
        if (outline.empty())
            outline =
                outlineOf(AcDbViewport(viewport.centerPoint(), viewport.width(), viewport.height(), {}));
        // Nothing is left when the rectangle lies wholly outside the sheet's window. Three equal
        // points then make a clip that encloses nothing, so the viewport's contents do not spill
        // over the sheet.
        if (outline.empty())
            outline.assign(3, AcGePoint3d(kPageRange.minPoint()));
        // Measured before the ring is moved into the clip.
        const AcDbExtents2d box = boxOnPage(outline);
        return std::make_shared<Clip>(Clip{nullptr, {std::move(outline)}, box});
    }

    const AcDbLayout& layout_;
    AcDbDatabase& database_;
    Surface& page_;
    PenSet pens_;
    PictureCache pictures_;
    const View sheet_;
};

} // namespace

// The plotter lives for this one call, and its pens and cached pictures go with it.
void plotSheet(const AcDbLayout& layout, Transparency transparency, Surface& page) {
    SheetPlotter(layout, transparency, page).plot();
}

} // namespace sheetwright::plot
