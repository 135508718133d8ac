/*
 * Runs the steps that turn a raw plot into a finished page, all on one acquired content and one
 * layout record. Steps that need the markers come first, then the merging of paths, then the move
 * to page coordinates, in which text, measures and origin are written.
 */
#include "module/plotroute/page/PostProcessPlottedPage.h"

#include "module/conversion/PDFCreator.h"
#include "module/platform/ui/WTavenorPlotscribeX.h"
#include "module/plotroute/ContentElements.h"
#include "module/plotroute/ConverterState.h"
#include "module/plotroute/fitting/FitPagePaths.h"
#include "module/plotroute/joining/JoinPagePaths.h"
#include "module/plotroute/page/CalibratePlottedPage.h"
#include "module/plotroute/page/PlaceOnFinalPage.h"
#include "module/plotroute/page/PlottedPageEntries.h"
#include "module/plotroute/page/SplitPlottedPage.h"
#include "module/plotroute/text/AddHiddenText.h"
#include "module/plotroute/text/HiddenTextWriter.h"
#include "runtime/system/ScopeExit.h"

namespace sheetwright {

bool PostProcessPlottedPage(ConverterState& state, folium::Page* page, AcDbObjectId layoutId) {
    const WTavenorPlotscribeX server;
    PlottedLayoutRecord& record = FindOrAddLayoutRecord(state, layoutId);
    const folium::Ref<folium::Content> content = PageBody.acquireContent(page);
    // Declared right after the acquisition, so the content is released on every way out,
    // exceptions included.
    const ScopeExit release([page] { PageBody.releaseContent(page); });

    // The markers correct the transform that all else relies on, and would not survive the joining.
    if (state.calibrationMarkersPlaced)
        CalibratePlottedPage(content, record);
    if (state.layersRequested)
        SplitPlottedPage(content, record);
    JoinPagePaths(content);
    FitPagePaths(content);
    PlaceOnFinalPage(page, content, record);

    // Determined before hidden text is added, which would otherwise make an empty page seem to
    // show something.
    bool showsAnything = false;
    ForEachPaintedElement(content, [&](const folium::Element*) { showsAnything = true; });
    if (folium::Font* font = GetConversionSession().hiddenTextFont)
        AddHiddenText({page, content, font, server.settings().convertLinks()}, record);
    // Edits to the content reach the page here, so this has to follow the last of them.
    PageBody.setContent(page);

    if (!server.settings().omitMeasures())
        WritePlottedViewportMeasures(page, record);
    WritePlottedPagePieceInfo(page, record);
    return showsAnything;
}

} // namespace sheetwright
