/*
 * Shows the model as a 3-D annotation that covers a page of its own, filled by the filter library
 * from the drawing's file. Every refusal passes through `decline`, whose false tells the caller to
 * draw the sheet in 2-D.
 */
#include "module/conversion/pages/ModelThroughFilter.h"

#include "module/conversion/pages/setup/LayoutPageSetup.h"
#include "module/platform/PlotfilterHolder.h"
#include "module/platform/folium/FoliumSession.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/ui/WTavenorPlotscribeX.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/system/Diagnostics.h"

namespace sheetwright {
namespace {

bool decline(const std::string& reason) {
    warnOnce("the model is drawn in 2-D: " + reason);
    return false;
}

} // namespace

bool Confirm3DSupport() {
    return Is3DSupportInstalled() || decline("no filter library with 3-D is installed");
}

bool ConvertModelSpaceThroughFilter(const LayoutPageSetup& setup, folium::Document* document) {
    const PdfStandard standard = WTavenorPlotscribeX().settings().pdfStandard();
    // This test and the loading of the library come before the page is created, so a refusal here
    // leaves the document unchanged.
    if (standard == PdfStandard::PdfA1)
        return decline("PDF/A-1 allows no 3-D");
    const PlotfilterHolder holder(PlotfilterPath());
    if (!holder.isLoaded())
        return decline(kNoFilterLibrary);

    const AcDbExtents2d paper = setup.paper.box();
    const folium::Rect box{0, 0, paper.width(), paper.height()};
    // The count before the insertion is the new page's index, kept in case the page must go again.
    const int index = DocTree.pageCount(document);
    folium::Page* page = DocTree.createPage(document, folium::kAfterLastPage, box);
    const folium::Annotation annotation = DocTree.addNewAnnot(page, folium::kAtEnd, "3D"_atom, box);

    PlotfilterObject& filter = *holder.filter();
    filter.setOutputFlags(standard == PdfStandard::PdfE1 ? PlotfilterObject::kPdfE1Output : 0);
    if (!failed(filter.openFile(setup.database->fileName())) &&
        !failed(filter.fill3DAnnotation(page, annotation)))
        return true;
    // Without this, the unfilled page would stay in front of the 2-D page that the caller appends
    // next.
    DocTree.deletePages(document, index, index);
    return decline(filter.lastError());
}

} // namespace sheetwright
