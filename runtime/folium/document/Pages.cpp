// The list of pages, and a page's boxes and attributes.

#include "runtime/folium/core/Tables.h"
#include "runtime/folium/document/Document.h"

#include <qpdf/QPDFPageObjectHelper.hh>

namespace sheetwright::folium {

namespace {

int pageCount(Document* doc) {
    return static_cast<int>(required(doc).pdf().getAllPages().size());
}

// Indexes count from zero, while the message counts from one. Adding 1LL widens the sum, so even
// the largest int cannot overflow. The negative test comes before the cast, which would turn -1
// into a huge number.
Node pageNode(Document& doc, int index) {
    const std::vector<Node>& pages = doc.pdf().getAllPages();
    if (index < 0 || static_cast<std::size_t>(index) >= pages.size())
        fail(ErrorCode::BadParameter, "the document has no page " + std::to_string(index + 1LL));
    return pages[static_cast<std::size_t>(index)];
}

// Gives the new page's index. A page of another document is copied.
int addPage(Document& doc, int afterIndex, const Node& page) {
    // In a document of five pages, afterIndex 1 gives index 2, so the page goes before the present
    // third one. An afterIndex of 4 gives 5, which equals the count: no page stands there to
    // insert before, so the page is appended.
    const int count = pageCount(&doc);
    const int index = afterIndex == kAfterLastPage ? count : afterIndex + 1;
    if (index == count)
        doc.pdf().addPage(page, false);
    else
        doc.pdf().addPageAt(page, true, pageNode(doc, index));
    return index;
}

Page* acquirePage(Document* doc, int index) {
    const Node node = pageNode(required(doc), index);
    return &doc->page(node);
}

// The page is made an indirect object first, as the page tree refers to its pages. Its own
// /Resources, though empty, keeps it from inheriting those of a parent node.
Page* createPage(Document* doc, int afterIndex, const Rect& mediaBox) {
    const Node page = required(doc).objects().indirect(dictNode({{"/Type", Node::newName("/Page")},
                                                                 {"/MediaBox", rectNode(mediaBox)},
                                                                 {"/Resources", Node::newDictionary()}}));
    return acquirePage(doc, addPage(*doc, afterIndex, page));
}

// Goes from the last page to the first, since each removal moves the later pages down by one. For
// 2 to 4 it removes 4, 3 and 2; counting upwards would hit the wrong pages after the first step.
void deletePages(Document* doc, int firstIndex, int lastIndex) {
    for (int index = lastIndex; index >= firstIndex; --index) {
        const Node page = pageNode(required(doc), index);
        doc->pdf().removePage(page);
    }
}

void insertPages(Document* doc, int afterIndex, Document* source, int firstIndex, int count) {
    // Has stream data copied at once, so that the new pages do not depend on the source document
    // staying open.
    required(source).pdf().setImmediateCopyFrom(true);
    const int end = count == kAllPages ? pageCount(source) : firstIndex + count;
    // Each round continues from the index that addPage gave, which keeps the source's order: two
    // pages inserted after index 1 land at 2 and 3. It also turns kAfterLastPage into a real index
    // after the first page.
    for (int index = firstIndex; index < end; ++index)
        afterIndex = addPage(required(doc), afterIndex, pageNode(*source, index));
}

Document* pageDoc(Page* page) {
    return &required(page).doc;
}

Object pageDict(Page* page) {
    return pageDoc(page)->objects().handle(page->dict);
}

// The page's own entry, or the one that it inherits from the page tree.
Node attribute(Page* page, const char* key) {
    // With false, an inherited or shared value is returned as it stands and is not copied into the
    // page.
    return QPDFPageObjectHelper(required(page).dict).getAttribute(key, false);
}

// The format requires a media box, on the page or inherited, so its absence counts as a damaged
// document and gets no default.
Rect pageBox(Page* page) {
    Node box = attribute(page, "/MediaBox");
    if (!box.isRectangle())
        fail(ErrorCode::BadDocument, "a page has no media box");
    return rectOf(box);
}

// The crop box counts only where it overlaps the media box; one that lies wholly outside is
// ignored. A quarter turn swaps the axes, so a box 600 wide and 800 high becomes 800 by 600 at 90,
// 270 or -90 degrees, and stays as it is at 180.
Rect pageDisplayBox(Page* page) {
    Rect box = pageBox(page);
    if (Node crop = attribute(page, "/CropBox");
        crop.isRectangle() && !box.intersection(rectOf(crop)).isEmpty())
        box = box.intersection(rectOf(crop));
    Node rotation = attribute(page, "/Rotate");
    const bool onItsSide = rotation.isInteger() && rotation.getIntValue() % 180 != 0;
    return onItsSide ? Rect{box.bottom, box.left, box.top, box.right} : box;
}

// Written to the page's own dictionary, so a box inherited from the page tree stays unchanged for
// the other pages.
void setPageMediaBox(Page* page, const Rect& box) {
    required(page).dict.replaceKey("/MediaBox", rectNode(box));
}

void setPageCropBox(Page* page, const Rect& box) {
    required(page).dict.replaceKey("/CropBox", rectNode(box));
}

void setPageRotate(Page* page, int degrees) {
    if (degrees % 90 != 0)
        fail(ErrorCode::BadParameter, "a page turns only by right angles");
    // The remainder keeps the sign of its left operand in C++, hence the added 360: -90 becomes
    // 270, and 450 becomes 90.
    required(page).dict.replaceKey("/Rotate", Node::newInteger((degrees % 360 + 360) % 360));
}

// Looks only at the page itself, as this entry is not inheritable. Without it the format's default
// of 1 holds, which is 1/72 inch.
double pageUserUnit(Page* page) {
    Node unit = required(page).dict.getKey("/UserUnit");
    return unit.isNumber() ? unit.getNumericValue() : 1;
}

void setPageUserUnit(Page* page, double unit) {
    required(page).dict.replaceKey("/UserUnit", numberNode(unit));
}

} // namespace

void addPageOperations(Tables& tables) {
    DocTreeTable& table = tables.docTree;
    table.pageCount = entry<pageCount>;
    table.createPage = entry<createPage>;
    table.acquirePage = entry<acquirePage>;
    table.deletePages = entry<deletePages>;
    table.insertPages = entry<insertPages>;
    table.pageDoc = entry<pageDoc>;
    table.pageDict = entry<pageDict>;
    table.pageBox = entry<pageBox>;
    table.pageDisplayBox = entry<pageDisplayBox>;
    table.setPageMediaBox = entry<setPageMediaBox>;
    table.setPageCropBox = entry<setPageCropBox>;
    table.setPageRotate = entry<setPageRotate>;
    table.pageUserUnit = entry<pageUserUnit>;
    table.setPageUserUnit = entry<setPageUserUnit>;
}

} // namespace sheetwright::folium
