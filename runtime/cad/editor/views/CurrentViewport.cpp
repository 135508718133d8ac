/*
 * Works out which viewport, block and coordinate system are current for the working database. The
 * one piece of state is the floating viewport's id in the current document's view state:
 * acedSetCurrentVPort writes it, and the queries read it through floatingViewport(), which checks
 * it against the current space. Point conversions go through display coordinates.
 */
#include "runtime/cad/editor/views/CurrentViewport.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/editor/AcApDocument.h"
#include "runtime/cad/editor/views/EditorView.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"

namespace sheetwright {
namespace {

AcDbObjectId& floatingViewportId() {
    return acDocManagerPtr()->curDocument()->viewState().floatingViewportId;
}

/// Null unless model space is being worked on from the current sheet.
const AcDbViewport* floatingViewport() {
    // The id may be left over from another layout. The owner check makes such an id count as none,
    // so a change of layout need not reset it.
    const auto* viewport = objectOf<AcDbViewport>(floatingViewportId());
    return viewport && viewport->ownerId() == acdbWorkingDatabase().currentSpaceId() ? viewport : nullptr;
}

// Display coordinates, and paper coordinates without a floating viewport, need no conversion and
// get the identity.
AcGeMatrix3d toDisplay(CoordinateSystem system) {
    if (system == CoordinateSystem::World)
        return EditorView::current().displayToWorld().inverse();
    const AcDbViewport* viewport = system == CoordinateSystem::Paper ? floatingViewport() : nullptr;
    if (!viewport)
        return AcGeMatrix3d::kIdentity;
    // Applied from right to left. With a viewport centred on (100, 100) and 100 high that shows a
    // height of 5000 around (0, 0), the paper point (110, 100) becomes (10, 0) and then (500, 0).
    return AcGeMatrix3d::translation(AcGeVector3d(viewport->viewCenter().asVector())) *
           AcGeMatrix3d::scaling(viewport->viewHeight() / viewport->height()) *
           AcGeMatrix3d::translation(-viewport->centerPoint().asVector());
}

} // namespace

AcDbObjectId acedGetCurViewportObjectId() {
    const AcDbDatabase& database = acdbWorkingDatabase();
    if (database.tilemode())
        return database.activeViewId();
    const AcDbViewport* floating = floatingViewport();
    return floating ? floating->objectId()
                    : objectOf<AcDbLayout>(database.currentLayoutId())->sheetViewportId();
}

AcDbObjectId acedCurrentBlockId() {
    const AcDbDatabase& database = acdbWorkingDatabase();
    return floatingViewport() ? database.modelSpaceId() : database.currentSpaceId();
}

Acad::ErrorStatus acedSetCurrentVPort(int number) {
    // The sheet itself is current when no floating viewport is set, so number 1 clears the id
    // without a search.
    if (number == 1) {
        floatingViewportId() = {};
        return Acad::eOk;
    }
    for (const AcDbViewport* viewport : viewportsOfCurrentLayout())
        if (viewport->number() == number) {
            floatingViewportId() = viewport->objectId();
            return Acad::eOk;
        }
    return Acad::eKeyNotFound;
}

Acad::ErrorStatus acedSetCurrentUCS(const AcGeMatrix3d& ucsToWorld) {
    if (ucsToWorld.isSingular())
        return Acad::eInvalidInput;
    // Only the origin and the x and y axes are handed over; the matrix's z axis is not used.
    EditorView::current().setUcs({ucsToWorld.origin(), ucsToWorld.xAxis(), ucsToWorld.yAxis()});
    return Acad::eOk;
}

AcGePoint3d acedTrans(const AcGePoint3d& point, CoordinateSystem from, CoordinateSystem to) {
    return toDisplay(to).inverse() * (toDisplay(from) * point);
}

// The list is empty while the model layout is current, so acedSetCurrentVPort then accepts no
// number but 1.
std::vector<AcDbViewport*> viewportsOfCurrentLayout() {
    const AcDbDatabase& database = acdbWorkingDatabase();
    std::vector<AcDbViewport*> viewports;
    if (!database.tilemode())
        for (const AcDbObjectId id : objectOf<AcDbBlockTableRecord>(database.currentSpaceId())->entityIds())
            if (auto* viewport = objectOf<AcDbViewport>(id))
                viewports.push_back(viewport);
    return viewports;
}

} // namespace sheetwright
