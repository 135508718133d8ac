// A page's editable content. The elements are dropped with the last release, so a document of many heavy
// pages holds only one of them uncompressed.

#include "runtime/folium/core/Tables.h"
#include "runtime/folium/document/Document.h"
#include "runtime/folium/reader/ContentReader.h"

#include <qpdf/QPDFPageObjectHelper.hh>

namespace sheetwright::folium {

namespace {

// Guards the operations that need the content: they fail before touching it when no acquisition is
// open.
Page& acquired(Page* page) {
    if (required(page).acquisitions == 0)
        fail(ErrorCode::BadParameter, "the page's content has not been acquired");
    return *page;
}

Ref<ElementList> readPage(Page& page) {
    std::string operators;
    // A line break goes between two streams because one may end right where the next begins a new
    // operator: "q" and "Q" would otherwise join into "qQ".
    for (const Node& stream : page.dict.getPageContents())
        operators =
            operators.empty() ? decodedData(stream) : std::move(operators) + '\n' + decodedData(stream);
    return readContent(page.doc.objects(), operators,
                       QPDFPageObjectHelper(page.dict).getAttribute("/Resources", false));
}

// Only the first acquisition parses the page; later ones share the same elements. The count goes
// up after the reading, so a failed reading leaves the page unacquired.
Ref<Content> acquireContent(Page* page) {
    if (required(page).acquisitions == 0)
        page->content = readPage(*page);
    ++page->acquisitions;
    return page->content;
}

// The writer stays with the page between flushes, so that setContent can carry on with what was
// already written aside.
void flushContent(Page* handle) {
    Page& page = acquired(handle);
    if (!page.writer) {
        WritingAside::await(); // the writer makes objects
        page.writer = std::make_unique<PageWriter>(page.doc.objects());
    }
    page.writer->writeAside(*page.content);
}

// Moving the writer out of the page ends its use here; a later flush or set starts with a new one.
void setContent(Page* handle) {
    Page& page = acquired(handle);
    const auto writer =
        page.writer ? std::move(page.writer) : std::make_unique<PageWriter>(page.doc.objects());
    writer->write(*page.content);
    writer->finish(page.dict);
}

// The next acquisition reads the page's streams again, so changes have to go through setContent
// before the last release.
void releaseContent(Page* page) {
    if (--acquired(page).acquisitions == 0) {
        page->content = nullptr;
        page->writer = nullptr;
    }
}

} // namespace

void addPageBodyOperations(Tables& tables) {
    tables.pageBody.acquireContent = entry<acquireContent>;
    tables.pageBody.setContent = entry<setContent>;
    tables.pageBody.flushContent = elementEntry<flushContent>;
    tables.pageBody.releaseContent = entry<releaseContent>;
}

} // namespace sheetwright::folium
