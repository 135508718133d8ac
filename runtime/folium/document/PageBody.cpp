// A page's editable content. The elements are dropped with the last release, so a document of many heavy
// pages holds only one of them uncompressed.

#include "runtime/folium/core/Deflate.h"
#include "runtime/folium/core/Tables.h"
#include "runtime/folium/document/Document.h"
#include "runtime/folium/reader/ContentReader.h"
#include "runtime/folium/writer/ContentWriter.h"

#include <qpdf/QPDFPageObjectHelper.hh>

namespace sheetwright::folium {

namespace {

Page& acquired(Page* page) {
    if (required(page).acquisitions == 0)
        fail(ErrorCode::BadParameter, "the page's content has not been acquired");
    return *page;
}

Ref<ElementList> readPage(Page& page) {
    std::string operators;
    for (const Node& stream : page.dict.getPageContents())
        operators.append(decodedData(stream)).push_back('\n');
    return readContent(page.doc.objects(), operators,
                       QPDFPageObjectHelper(page.dict).getAttribute("/Resources", false));
}

Ref<Content> acquireContent(Page* page) {
    if (required(page).acquisitions == 0)
        page->content = readPage(*page);
    ++page->acquisitions;
    return page->content;
}

void setContent(Page* handle) {
    Page& page = acquired(handle);
    ObjectDoc& objects = page.doc.objects();

    const Node resources = Node::newDictionary();
    FlateQueue pieces;
    ContentWriter writer(objects, resources, StartingState::Page, &pieces);
    writer.write(*page.content);

    std::vector<Node> streams;
    for (const std::string& piece : pieces.finish(writer.operators()))
        streams.push_back(objects.newDeflatedStream(piece));
    page.dict.replaceKey("/Contents", streams.size() == 1 ? streams.front() : Node::newArray(streams));
    page.dict.replaceKey("/Resources", resources);
}

void releaseContent(Page* page) {
    if (--acquired(page).acquisitions == 0)
        page->content = nullptr;
}

} // namespace

void addPageBodyOperations(Tables& tables) {
    tables.pageBody.acquireContent = entry<acquireContent>;
    tables.pageBody.setContent = entry<setContent>;
    tables.pageBody.releaseContent = entry<releaseContent>;
}

} // namespace sheetwright::folium
