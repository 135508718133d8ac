/*
 * Keeps one world draw, whose constructor publishes its traits and geometry through globals and
 * whose destructor withdraws them. The drawing context must be current before it is made.
 */
#include "module/capture/draw/PdfGiWorldDraw.h"

#include "module/platform/folium/FoliumFrame.h"
#include "runtime/cad/database/AcDbDatabase.h"

namespace sheetwright {
namespace {

std::unique_ptr<PdfGiWorldDraw> theWorldDraw;

} // namespace

// `traits_` is declared before `geometry_`, so it already exists when the geometry is given it.
PdfGiWorldDraw::PdfGiWorldDraw(AcDbDatabase& database)
    : PdfGiCommonDraw(database.isolines()), traits_(*CurrentPdfGiContext),
      geometry_(*CurrentPdfGiContext, traits_) {
    CurrentPdfGiSubEntityTraits = &traits_;
    CurrentPdfGiWorldGeometry = &geometry_;
}

PdfGiWorldDraw::~PdfGiWorldDraw() {
    // Commits before the globals are cleared, so code that the commit reaches still finds them
    // set.
    InFoliumFrame([&] { commitContent(); });
    CurrentPdfGiWorldGeometry = nullptr;
    CurrentPdfGiSubEntityTraits = nullptr;
}

void CreateWorldDraw(AcDbDatabase* database) {
    if (!theWorldDraw)
        theWorldDraw = std::make_unique<PdfGiWorldDraw>(*database);
    CurrentPdfGiWorldDraw = theWorldDraw.get();
}

void DestroyWorldDraw() {
    theWorldDraw.reset();
    CurrentPdfGiWorldDraw = nullptr;
}

} // namespace sheetwright
