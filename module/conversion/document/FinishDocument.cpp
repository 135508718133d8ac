/*
 * Adds the parts that need all pages in place, in a fixed sequence from bookmarks to viewer
 * settings. The chosen standard and the batch state can overrule the user's settings: what they
 * forbid is skipped with a warning, and the conversion goes on.
 */
#include "module/conversion/document/FinishDocument.h"

#include "module/capture/PdfGiContext.h"
#include "module/conversion/PDFCreator.h"
#include "module/conversion/document/DocumentInformation.h"
#include "module/conversion/document/PdfText.h"
#include "module/conversion/document/Security.h"
#include "module/conversion/document/SourceAttachment.h"
#include "module/conversion/links/LinkActions.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"
#include "module/platform/ui/WTavenorPlotscribeX.h"
#include "runtime/system/Diagnostics.h"

namespace sheetwright {

namespace {

void addPageBookmarks(const PDFCreator& creator, folium::Document* document) {
    const folium::Bookmark root = DocTree.bookmarkRoot(document);
    int pageIndex = 0;
    // Counts pages along with the layouts, so page n must come from the nth selected layout. Three
    // layouts give bookmarks to pages 0, 1 and 2; a layout without a page would shift all later
    // targets.
    for (const AcDbObjectId layoutId : creator.selectedLayouts) {
        const std::u16string title = BstrFromPdfText(creator.interactor.layoutTitleAsPdfText(layoutId));
        DocTree.setBookmarkAction(DocTree.addBookmarkChild(root, title),
                                  NewGoToPageAction(document, pageIndex++));
    }
}

void secure(const PDFCreator& creator, folium::Document* document, const IUiSettings& settings,
            bool archival) {
    // Security is set only outside both PDF/A-1 and a batch. Otherwise a warning appears if the
    // user asked for it, and when both apply, the one about PDF/A-1 is given.
    if (!archival && !creator.interactor.batchPrepared)
        ConfigureDocumentSecurity(document, settings);
    else if (IsSecurityWanted(settings))
        warnOnce(archival ? "not encrypted: PDF/A-1 allows no password"
                          : "not encrypted: a batch takes no password");
}

void setSinglePageLayout(folium::ObjectDoc* doc) {
    DictPut(ObjLayer.docRoot(doc), "PageLayout", "SinglePage"_atom);
}

// A drawing that is shrunk to fit the printer is no longer to scale.
void setNoPrintScaling(folium::ObjectDoc* doc) {
    // The dictionary is written as a whole, so a further viewer preference belongs in this same
    // MakeDict.
    DictPut(ObjLayer.docRoot(doc), "ViewerPreferences", MakeDict(doc, {{"PrintScaling", "None"_atom}}));
}

} // namespace

void FinishDocument(PDFCreator& creator, folium::Document* document) {
    const WTavenorPlotscribeX server;
    const IUiSettings& settings = server.settings();
    // True for PDF/A-1 only; a PDF/E-1 document can still get the attached drawing and a password.
    const bool archival = CurrentPdfGiContext->pdfStandard == PdfStandard::PdfA1;

    if (settings.addBookmarks())
        addPageBookmarks(creator, document);
    WriteDocumentInformation(document);
    if (settings.attachSourceFile() && archival)
        warnOnce("drawing not attached: PDF/A-1 allows no embedded file");
    else if (settings.attachSourceFile())
        AttachSourceDrawing(document);
    ResolveInternalLinks(creator);
    secure(creator, document, settings, archival);
    setSinglePageLayout(DocTree.objLayerDoc(document));
    setNoPrintScaling(DocTree.objLayerDoc(document));
}

} // namespace sheetwright
