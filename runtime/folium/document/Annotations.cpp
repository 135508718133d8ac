// A page's annotations.

#include "runtime/folium/core/Tables.h"
#include "runtime/folium/document/Document.h"

namespace sheetwright::folium {

namespace {

// The dictionary is made indirect before it enters the page's list, so the list and the returned
// handle mean one object. annotIndex depends on this when it looks the annotation up again.
Annotation addNewAnnot(Page* page, int position, Atom subtype, const Rect& rect) {
    ObjectDoc& objects = required(page).doc.objects();
    const Node dict = objects.indirect(dictNode(
        {{"/Type", Node::newName("/Annot")}, {"/Subtype", nameNode(subtype)}, {"/Rect", rectNode(rect)}}));
    insertItem(arrayUnder(page->dict, "/Annots"), position, dict);
    return {objects.handle(dict)};
}

// Gives -1 where the page has no list or the annotation is not in it. In a list of three whose
// last item was just added, the first comparison already gives 2.
int annotIndex(Page* page, Annotation annotation) {
    Node list = required(page).dict.getKey("/Annots");
    // From the end, where the annotation that was just added is.
    int index = list.isArray() ? list.getArrayNItems() - 1 : -1;
    // Compares which object it is, not what it holds, so two links with equal entries are still
    // told apart.
    while (index >= 0 && !list.getArrayItem(index).isSameObjectAs(nodeOf(annotation.dict)))
        --index;
    return index;
}

void removeAnnotAt(Page* page, int index) {
    Node list = required(page).dict.getKey("/Annots");
    // This also turns away the -1 that annotIndex gives for an annotation it did not find.
    if (!list.isArray() || index < 0 || index >= list.getArrayNItems())
        fail(ErrorCode::BadParameter, "the page has no such annotation");
    list.eraseItem(index);
    // An empty list is not kept. The next addNewAnnot makes a new one through arrayUnder.
    if (list.getArrayNItems() == 0)
        page->dict.removeKey("/Annots");
}

Node& dictOf(Annotation annotation) {
    return required(annotation.dict.slot).node;
}

// The first two numbers are the radii of the corners, and the third is the width of the line,
// where 0 draws no border.
void setLinkBorder(Annotation annotation, double width) {
    dictOf(annotation)
        .replaceKey("/Border", Node::newArray(std::vector{numberNode(0), numberNode(0), numberNode(width)}));
}

void setAnnotAction(Annotation annotation, Action action) {
    dictOf(annotation).replaceKey("/A", nodeOf(action.dict));
}

// Gives a reference, so that the setter assigns to the very text that the getter later copies out.
std::string& noteOf(Annotation annotation) {
    return ownerOf(annotation.dict).privateText(dictOf(annotation));
}

void setAnnotPrivateText(Annotation annotation, std::string_view text) {
    noteOf(annotation) = text;
}

std::string annotPrivateText(Annotation annotation) {
    return noteOf(annotation);
}

} // namespace

void addAnnotationOperations(Tables& tables) {
    DocTreeTable& table = tables.docTree;
    table.addNewAnnot = entry<addNewAnnot>;
    table.annotIndex = entry<annotIndex>;
    table.removeAnnotAt = entry<removeAnnotAt>;
    table.setLinkBorder = entry<setLinkBorder>;
    table.setAnnotAction = entry<setAnnotAction>;
    table.setAnnotPrivateText = entry<setAnnotPrivateText>;
    table.annotPrivateText = entry<annotPrivateText>;
}

} // namespace sheetwright::folium
