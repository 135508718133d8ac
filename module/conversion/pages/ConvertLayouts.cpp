/*
 * Takes the selected layouts through conversion one by one while the shared draw objects exist.
 * Each layout is made current and has its page set up, then goes to the 3-D filter or to
 * ConvertSheet. The first result other than Success ends the run.
 */
#include "module/conversion/pages/ConvertLayouts.h"

#include "module/capture/draw/PdfGiViewportDraw.h"
#include "module/capture/draw/PdfGiWorldDraw.h"
#include "module/conversion/PDFCreator.h"
#include "module/conversion/pages/ConvertSheet.h"
#include "module/conversion/pages/LayoutHelpers.h"
#include "module/conversion/pages/ModelThroughFilter.h"
#include "module/conversion/pages/setup/LayoutPageSetup.h"
#include "module/text/images/ImageExportContext.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/system/ScopeExit.h"

namespace sheetwright {
namespace {

/// The rest of the progress is left for the save.
constexpr double kPercentForPages = 90;

/// Leaving the current space and coming back makes the host bring its viewports up to date.
void refreshViewports(AcDbDatabase& database) {
    const bool tilemode = database.tilemode();
    database.setTilemode(!tilemode);
    database.setTilemode(tilemode);
}

ConversionResult convertLayout(PDFCreator& creator, AcDbObjectId layoutId, folium::Document* document) {
    const WTavenorPlotscribeX server;
    creator.progress.setStatusText(
        FillPlaceholder(server.strings().statusText(TextId::ConvertingLayout), LayoutName(layoutId)));
    acdbHostApplicationServices()->layoutManager().setCurrentLayoutId(layoutId);

    LayoutPageSetup setup(*layoutId.database());
    SetupLayoutPage(setup, layoutId);
    // Confirm3DSupport warns when it declines, so it is asked last, and only for a model that is
    // wanted in 3-D. If the filter declines too, control falls through to the 2-D sheet.
    if (setup.isModelSpace && !server.settings().modelAs2D() && Confirm3DSupport() &&
        ConvertModelSpaceThroughFilter(setup, document))
        return ConversionResult::Success;
    return ConvertSheet(creator, setup, document);
}

} // namespace

ConversionResult ConvertLayouts(PDFCreator& creator, AcDbDatabase& database, folium::Document* document) {
    // Set up before the objects are created, so that every return below, cancelled or failed,
    // destroys them.
    const ScopeExit destroyDrawObjects([] {
        DestroyViewportDraw();
        DestroyWorldDraw();
        DestroyImageExportContext();
    });
    CreateWorldDraw(&database);
    CreateViewportDraw(&database);
    CreateImageExportContext();

    // With four layouts each page is worth 90 / 4 = 22.5 percent.
    creator.progressShare = static_cast<float>(kPercentForPages / creator.selectedLayouts.size());
    refreshViewports(database);
    for (const AcDbObjectId layoutId : creator.selectedLayouts) {
        if (creator.progress.isCancelled())
            return ConversionResult::Cancelled;
        if (const ConversionResult result = convertLayout(creator, layoutId, document);
            result != ConversionResult::Success)
            return result;
    }
    // The loop asks before each page, so a cancel during the last one is noticed only here.
    return creator.progress.isCancelled() ? ConversionResult::Cancelled : ConversionResult::Success;
}

} // namespace sheetwright
