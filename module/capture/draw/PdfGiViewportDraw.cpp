/*
 * Keeps one viewport draw and gives it a new view whenever `setViewport` is called. The
 * constructor binds its geometry to the current world geometry, so `CreateWorldDraw` has to run
 * first.
 */
#include "module/capture/draw/PdfGiViewportDraw.h"

#include "runtime/cad/database/AcDbDatabase.h"

namespace sheetwright {
namespace {

std::unique_ptr<PdfGiViewportDraw> theViewportDraw;

} // namespace

PdfGiViewportDraw::PdfGiViewportDraw(AcDbDatabase& database)
    : PdfGiCommonDraw(database.isolines()),
      geometry_(std::make_unique<PdfGiViewportGeometry>(*CurrentPdfGiWorldGeometry)),
      viewport_(std::make_unique<PdfGiViewport>()) {}

bool PdfGiViewportDraw::setViewport(AcDbObjectId id, bool isView) {
    // A new object keeps a failed read from leaving the previous view in place.
    viewport_ = std::make_unique<PdfGiViewport>();
    viewportObjectId_ = isView ? AcDbObjectId() : id;
    setRegenType(kAcGiStandardDisplay);
    return viewport_->setFromView(id, isView);
}

void CreateViewportDraw(AcDbDatabase* database) {
    if (!theViewportDraw)
        theViewportDraw = std::make_unique<PdfGiViewportDraw>(*database);
    CurrentPdfGiViewportDraw = theViewportDraw.get();
}

void DestroyViewportDraw() {
    theViewportDraw.reset();
    CurrentPdfGiViewportDraw = nullptr;
}

} // namespace sheetwright
