/*
 * Makes one page from a prepared layout, either by drawing its entities into page content or by
 * having the host plot it to a temporary file and taking over that file's first page. The drawing
 * route works through the current world draw object, which must exist by then. The plot route
 * keeps its state in the creator, from one plotted layout to the next. Both append their page at
 * the end of the document.
 */
#include "module/conversion/pages/ConvertSheet.h"

#include "module/capture/draw/PdfGiWorldDraw.h"
#include "module/conversion/PDFCreator.h"
#include "module/conversion/pages/LayoutHelpers.h"
#include "module/conversion/pages/Measures.h"
#include "module/conversion/pages/PieceInfo.h"
#include "module/conversion/pages/RouteChoice.h"
#include "module/conversion/pages/SheetDrawing.h"
#include "module/conversion/pages/setup/LayoutPageSetup.h"
#include "module/platform/HostAutomation.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/ui/WTavenorPlotscribeX.h"
#include "module/plotroute/ConverterState.h"
#include "module/plotroute/page/PostProcessPlottedPage.h"
#include "module/plotroute/preparation/ConvertLayoutByPrinting.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/cad/database/AcTransactionManager.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/Path.h"
#include "runtime/system/files/TempFolder.h"

#include <fmt/core.h>

namespace sheetwright {
namespace {

void loadPlotStyles(PdfGiContext& context, const LayoutPageSetup& setup) {
    context.plotStyleInUse = setup.plotPlotStyles;
    if (!setup.plotPlotStyles)
        return;

    const std::optional<std::u16string> found = acdbHostApplicationServices()->findFile(
        setup.styleSheetName, AcDbHostApplicationServices::kPlotStyleFile, setup.database);
    // When the search finds nothing, the name is tried in the host's plot style folder. A table
    // that cannot be loaded does not fail the page; it only costs a warning.
    if (!context.loadPlotStyleTable(found.value_or(joinPath(GetHostPlotStyleFolder(), setup.styleSheetName))))
        warnOnce(fmt::format("plot style table \"{}\" {}, plotting without it", toUtf8(setup.styleSheetName),
                             found ? "cannot be read" : "not found"));
}

// The draw objects outlive the page and serve one layout after another, so each of these settings
// is written anew, even where it is off, lest the previous layout's value carry over.
void beginPage(PdfGiWorldDraw& draw, folium::Page* page, const LayoutPageSetup& setup) {
    loadPlotStyles(draw.context(), setup);
    draw.setIsolines(setup.database->isolines());
    draw.geometry().setPageTransform(setup.pageTransform);
    draw.geometry().beginPage(page);
    draw.subEntityTraits().setUseEntityTransparency(setup.plotTransparency);
    draw.subEntityTraits().setOpacityUncapped(!setup.mergeLines);
}

void finishPage(folium::Page* page, const LayoutPageSetup& setup) {
    // The measures' ratio text counts in the page's own unit.
    if (setup.userUnit != 1)
        DocTree.setPageUserUnit(page, setup.userUnit);
    // The measures read the user unit back from the page, so this cannot move above the call that
    // sets it.
    if (!WTavenorPlotscribeX().settings().omitMeasures())
        WriteViewportMeasures(page, setup);
    // A quarter turn is in the paper's size already; what is left of 180 and 270 degrees is upside down.
    if (setup.plotRotation > AcDbPlotSettings::k90degrees)
        DocTree.setPageRotate(page, 180);
    WritePagePieceInfo(page, setup);
}

void warnOfBlankPage(const LayoutPageSetup& setup) {
    warnAbout(setup.layoutId.stub(), fmt::format("layout \"{}\" shows nothing, so its page is blank",
                                                 toUtf8(LayoutName(setup.layoutId))));
}

ConversionResult drawPage(PDFCreator& creator, const LayoutPageSetup& setup, folium::Document* document) {
    const AcDbExtents2d paper = setup.paper.box();
    folium::Page* page =
        DocTree.createPage(document, folium::kAfterLastPage, {0, 0, paper.width(), paper.height()});

    beginPage(*CurrentPdfGiWorldDraw, page, setup);
    const bool isComplete = DrawSheet(creator, setup);
    const bool isBlank = CurrentPdfGiWorldGeometry->content.isBlank();
    // The commit precedes the test for completeness, so a cancelled page is committed as well and
    // only the finishing steps are left out. A blank page is finished like any other and counts as
    // a success.
    CurrentPdfGiWorldDraw->commitContent();
    if (!isComplete)
        return ConversionResult::Cancelled;
    if (isBlank)
        warnOfBlankPage(setup);

    finishPage(page, setup);
    return ConversionResult::Success;
}

// The new page goes in last, so it is found by the count: a document of 3 pages has 4 after the
// insertion, and index 3 is acquired. The plotted file is held open only for this call.
folium::Page* appendFirstPageOf(std::u16string_view path, folium::Document* document) {
    const DocumentHolder plotted{DocTree.openDoc(WidePathToFoliumPath(path))};
    DocTree.insertPages(document, folium::kAfterLastPage, plotted.get(), 0, 1);
    return DocTree.acquirePage(document, DocTree.pageCount(document) - 1);
}

ConversionResult plotPage(PDFCreator& creator, const LayoutPageSetup& setup, folium::Document* document) {
    // Created for the first layout that needs plotting and reused by later ones.
    if (!creator.plotRouteState)
        creator.plotRouteState = std::make_unique<ConverterState>();
    ConverterState& state = *creator.plotRouteState;
    state.layersRequested = creator.interactor.layersRequested;
    // These locals unwind in reverse order on every return: the temporary file first, then the
    // transaction that puts the layers back, then the state of the page.
    const ScopeExit forgetPage([&] { ResetPlotRoutePage(state); });
    const ScopedTransaction restoreLayers(*setup.database);
    // Must follow the opening of the transaction, which is what undoes these layer changes.
    ApplyPlotRouteLayerSelection(creator, *setup.database);

    const TempFile plot(u"_sheetwright");

    const ui::PrintJobResult result = ConvertLayoutByPrinting(state, setup, plot.path());
    if (result == ui::PrintJobResult::Cancelled)
        return ConversionResult::Cancelled;
    if (result == ui::PrintJobResult::Failed) {
        creator.failureReason = fmt::format("layout \"{}\" has no page", toUtf8(LayoutName(setup.layoutId)));
        return ConversionResult::LibraryError;
    }

    if (!PostProcessPlottedPage(state, appendFirstPageOf(plot.path(), document), setup.layoutId))
        warnOfBlankPage(setup);
    // The layout's whole share is added in one step, once its page is in the document.
    creator.progress.advance(creator.progressShare);
    return ConversionResult::Success;
}

} // namespace

ConversionResult ConvertSheet(PDFCreator& creator, const LayoutPageSetup& setup, folium::Document* document) {
    // Comes before either route, since plotting may change the shading and a later record would
    // keep the changed values.
    creator.viewportStates.record(setup);
    return NeedsPrintRoute(creator, setup) ? plotPage(creator, setup, document)
                                           : drawPage(creator, setup, document);
}

} // namespace sheetwright
