// A page's editable content. The elements are dropped with the last release, so a document of many heavy pages holds
// only one of them uncompressed.

#include "runtime/folium/core/Deflate.h"
#include "runtime/folium/core/Tables.h"
#include "runtime/folium/document/Document.h"
#include "runtime/folium/writer/ContentWriter.h"

namespace sheetwright::folium {

namespace {

Page& acquired(Page* page) {
    if (required(page).acquisitions == 0)
        fail(ErrorCode::BadParameter, "the page's content has not been acquired");
    return *page;
}

Ref<Content> acquireContent(Page* page) {
    if (required(page).acquisitions == 0) {
        page->earlierStreams = page->dict.getPageContents();
        page->content = makeRef<ElementList>();
    }
    ++page->acquisitions;
    return page->content;
}

void setContent(Page* handle) {
    Page& page = acquired(handle);
    ObjectDoc& objects = page.doc.objects();

    // Whatever state the earlier streams end in must not reach the new elements.
    std::vector<Node> streams = page.earlierStreams;
    if (!streams.empty()) {
        streams.insert(streams.begin(), objects.newStream("q\n"));
        streams.push_back(objects.newStream("\nQ\n"));
    }

    FlateQueue pieces;
    ContentWriter writer(objects, dictUnder(page.dict, "/Resources"), StartingState::Page, &pieces);
    writer.write(*page.content);
    for (const std::string& piece : pieces.finish(writer.operators()))
        streams.push_back(objects.newDeflatedStream(piece));
    page.dict.replaceKey("/Contents", streams.size() == 1 ? streams.front() : Node::newArray(streams));
}

void releaseContent(Page* page) {
    if (--acquired(page).acquisitions == 0) {
        page->content = nullptr;
        page->earlierStreams.clear();
    }
}

} // namespace

void addPageBodyOperations(Tables& tables) {
    tables.pageBody.acquireContent = entry<acquireContent>;
    tables.pageBody.setContent = entry<setContent>;
    tables.pageBody.releaseContent = entry<releaseContent>;
}

} // namespace sheetwright::folium
