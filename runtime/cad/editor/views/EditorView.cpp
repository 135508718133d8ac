/*
 * Reads and changes the view of whatever an id names, be it a viewport table record or a viewport
 * entity, by way of one common view record. A change reads the whole view, alters part of it and
 * writes it back, so the rest stays as it was. An id that names neither gives a default view, and
 * writing to it does nothing.
 */
#include "runtime/cad/editor/views/EditorView.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/tables/AcDbViewTableRecord.h"
#include "runtime/cad/editor/views/CurrentViewport.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"

#include <algorithm>

namespace sheetwright {
namespace {

void copyView(const AcDbViewport& viewport, AcDbViewTableRecord& view) {
    view.setCenterPoint(viewport.viewCenter());
    view.setHeight(viewport.viewHeight());
    // A viewport stores no view width, so it follows from the shape: 200 by 100 with a view height
    // of 50 shows a width of 100.
    view.setWidth(viewport.viewHeight() * viewport.width() / viewport.height());
    view.setTarget(viewport.viewTarget());
    view.setViewDirection(viewport.viewDirection());
    view.setViewTwist(viewport.twistAngle());
    view.setLensLength(viewport.lensLength());
    view.setPerspectiveEnabled(viewport.isPerspectiveOn());
}

void copyView(const AcDbViewTableRecord& view, AcDbViewport& viewport) {
    // Has to come before the height is worked out below, which uses the viewport's new width and
    // height.
    if (viewport.number() == 1) {
        // The sheet's own viewport is the screen, which takes the shape of whatever it is to show.
        viewport.setCenterPoint(AcGePoint3d(view.centerPoint()));
        viewport.setWidth(view.width());
        viewport.setHeight(view.height());
    }
    // Starts from the present view, so that fields not set here keep their values.
    AcDbViewport::View seen = viewport.view();
    seen.center = view.centerPoint();
    // Takes the height at which the whole window fits. A window 100 wide and 20 high in a viewport
    // of 200 by 100 needs a height of 50, not 20.
    seen.height = std::max(view.height(), view.width() * viewport.height() / viewport.width());
    seen.target = view.target();
    seen.direction = view.viewDirection();
    seen.twist = view.viewTwist();
    seen.lensLength = view.lensLength();
    viewport.setView(seen);
    viewport.setStatus(AcDbViewport::kPerspective, view.perspectiveEnabled());
}

} // namespace

EditorView EditorView::current() {
    return EditorView(acedGetCurViewportObjectId());
}

AcDbViewTableRecord EditorView::get() const {
    AcDbViewTableRecord view;
    if (const auto* record = objectOf<AcDbViewportTableRecord>(id_))
        view.setViewFrom(*record);
    else if (const auto* viewport = objectOf<AcDbViewport>(id_))
        copyView(*viewport, view);
    return view;
}

void EditorView::set(const AcDbViewTableRecord& view) {
    if (auto* record = objectOf<AcDbViewportTableRecord>(id_))
        record->setViewFrom(view);
    else if (auto* viewport = objectOf<AcDbViewport>(id_))
        copyView(view, *viewport);
}

AcGeMatrix3d EditorView::displayToWorld() const {
    return get().displayToWorld();
}

void EditorView::setUcs(const AcDbUcs& ucs) {
    if (auto* record = objectOf<AcDbViewportTableRecord>(id_))
        record->setUcs(ucs);
    else if (auto* viewport = objectOf<AcDbViewport>(id_))
        viewport->setUcs(ucs);
}

void EditorView::zoomTo(const AcDbExtents2d& window) {
    AcDbViewTableRecord view = get();
    view.setWindow(window);
    set(view);
}

void EditorView::zoomTo(const AcDbExtents& box) {
    const AcDbViewTableRecord view = get();
    // A perspective view is left as it is, since the box is fitted by a parallel projection.
    if (view.perspectiveEnabled())
        return;
    AcDbExtents seen = box;
    // The window is measured in the view's projected plane, so the box is turned into that plane
    // before its x and y are taken.
    seen.transformBy(view.worldToProjected());
    zoomTo(withArea(seen).xy());
}

} // namespace sheetwright
