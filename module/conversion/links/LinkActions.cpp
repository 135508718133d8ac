#include "module/conversion/links/LinkActions.h"

#include "module/capture/PdfGiContext.h"
#include "module/conversion/PDFCreator.h"
#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/system/Diagnostics.h"

#include <algorithm>
#include <utility>

namespace sheetwright {

namespace {

folium::Action newFileActionInNewWindow(folium::Document* document, folium::Atom type,
                                        folium::FileSpec file) {
    if (!file)
        return {};
    const folium::Action action = DocTree.newFileAction(document, type, file);
    DictPut(action.dict, "NewWindow", true);
    return action;
}

// A page of another document is named by its index.
folium::Object foreignDestination(folium::Document* document, int pageIndex) {
    return MakeArray(DocTree.objLayerDoc(document), {std::max(pageIndex, 0), "Fit"_atom});
}

} // namespace

folium::FileSpec MakeLinkFileSpec(folium::Document* document, std::u16string_view targetPath,
                                  std::u16string_view basePath, bool dos) {
    if (targetPath.empty())
        return {};
    const folium::FilePath target = WidePathToFoliumPath(targetPath);
    const folium::FilePath base = WidePathToFoliumPath(basePath);
    const folium::FileSpec file = DocTree.newFileSpec(document, target, &base);
    DictPut(file.dict, "UF", ScrivSupport.pathToText(target, &base));
    if (dos)
        DictPut(file.dict, "FS", "DOS"_atom);
    return file;
}

folium::Action NewGoToPageAction(folium::Document* document, int pageIndex) {
    return DocTree.newGoToAction(document,
                                 DocTree.newViewDest(DocTree.acquirePage(document, pageIndex), "Fit"_atom));
}

folium::Action NewLaunchAction(folium::Document* document, folium::FileSpec file) {
    return newFileActionInNewWindow(document, "Launch"_atom, file);
}

folium::Action NewRemoteGoToAction(folium::Document* document, folium::FileSpec file, int pageIndex) {
    const folium::Action action = newFileActionInNewWindow(document, "GoToR"_atom, file);
    if (action)
        DictPut(action.dict, "D", foreignDestination(document, pageIndex));
    return action;
}

folium::Action NewEmbeddedGoToAction(folium::Document* document, std::string_view embeddedName,
                                     int pageIndex) {
    folium::ObjectDoc* doc = DocTree.objLayerDoc(document);
    const folium::Object downToFile = MakeDict(doc, {{"R", "C"_atom}, {"N", embeddedName}});
    const folium::Object upToCollection = MakeDict(doc, {{"R", "P"_atom}, {"T", downToFile}});
    const folium::Action action = DocTree.newAction(document, "GoToE"_atom);
    DictPut(action.dict,
            {{"NewWindow", false}, {"D", foreignDestination(document, pageIndex)}, {"T", upToCollection}});
    return action;
}

void AddInternalLink(folium::Annotation link, AcDbObjectId layoutId) {
    DocTree.setAnnotPrivateText(link, layoutId.handle().getIntoAsciiBuffer());
    CurrentPdfGiContext->pendingLinks.push_back(link);
}

void ResolveInternalLinks(const PDFCreator& creator) {
    PdfGiContext& context = *CurrentPdfGiContext;
    const AcDbObjectIdArray& layouts = creator.selectedLayouts;
    for (const folium::Annotation link : std::exchange(context.pendingLinks, {})) {
        const AcDbHandle handle(DocTree.annotPrivateText(link));
        const auto layout = std::ranges::find(layouts, context.database()->getAcDbObjectId(handle));
        if (layout != layouts.end())
            DocTree.setAnnotAction(
                link, NewGoToPageAction(context.document, static_cast<int>(layout - layouts.begin())));
    }
}

void WarnOfForbiddenLink() {
    warn("link to a file left out, as PDF/A-1 demands");
}

void RemoveAnnotFromPage(folium::Page* page, folium::Annotation annotation) {
    InFoliumFrame([&] { DocTree.removeAnnotAt(page, DocTree.annotIndex(page, annotation)); });
}

} // namespace sheetwright
