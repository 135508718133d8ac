// Actions, destinations, file specifications and bookmarks.

#include "runtime/folium/core/Atoms.h"
#include "runtime/folium/core/FilePaths.h"
#include "runtime/folium/core/Tables.h"
#include "runtime/folium/document/Document.h"
#include "runtime/system/CodePage.h"

namespace sheetwright::folium {

namespace {

// The handle and the node behind it share one dictionary, so entries that newFileAction and
// newGoToAction add afterwards belong to the action they return.
Action newAction(Document* doc, Atom type) {
    return {required(doc).objects().handle(dictNode({{"/S", nameNode(type)}}))};
}

Action newFileAction(Document* doc, Atom type, FileSpec file) {
    const Action action = newAction(doc, type);
    nodeOf(action.dict).replaceKey("/F", required(file.dict.slot).node);
    return action;
}

Action newGoToAction(Document* doc, Object destination) {
    const Action action = newAction(doc, atomFromString("GoTo"));
    nodeOf(action.dict).replaceKey("/D", required(destination.slot).node);
    return action;
}

// The array holds only the page and the name of the fit, which suits fits without coordinates,
// such as Fit. The page's dictionary is an object of its own, so the array refers to it and does
// not hold a copy.
Object newViewDest(Page* page, Atom fit) {
    ObjectDoc& objects = required(page).doc.objects();
    return objects.handle(Node::newArray(std::vector{page->dict, nameNode(fit)}));
}

FileSpec newFileSpec(Document* doc, const FilePath& path, const FilePath* base) {
    return {required(doc).objects().handle(
        dictNode({{"/Type", Node::newName("/Filespec")},
                  {"/F", Node::newString(encodeText(pathToText(path, base)))}}))};
}

// Gives the root that is there, or makes it on the first call. It is indirect because each
// bookmark directly below refers back to it as its parent.
Bookmark bookmarkRoot(Document* doc) {
    ObjectDoc& objects = required(doc).objects();
    Node root = objects.root();
    if (!root.getKey("/Outlines").isDictionary())
        root.replaceKey("/Outlines", objects.indirect(dictNode({{"/Type", Node::newName("/Outlines")}})));
    return {objects.handle(root.getKey("/Outlines"))};
}

Bookmark addBookmarkChild(Bookmark parent, std::u16string_view title) {
    ObjectDoc& objects = ownerOf(parent.dict);
    Node parentNode = nodeOf(parent.dict);
    // Indirect, since its parent, its neighbours and its own children all refer to it.
    Node child = objects.indirect(dictNode({{"/Title", textNode(title)}, {"/Parent", parentNode}}));

    // The old last child has to be read before /Last is overwritten. After "A" and then "B" are
    // added, /First is "A", /Last is "B", and the two point to each other by /Next and /Prev.
    if (Node last = parentNode.getKey("/Last"); last.isDictionary()) {
        last.replaceKey("/Next", child);
        child.replaceKey("/Prev", last);
    } else {
        parentNode.replaceKey("/First", child);
    }
    parentNode.replaceKey("/Last", child);

    // Only the root is open. A closed bookmark counts its children as negative, and adds none to those above
    // it.
    Node count = parentNode.getKey("/Count");
    // Only the root lacks a /Parent. With two chapters, the first of which has three sections, the
    // root counts 2 and that chapter -3.
    const int step = parentNode.hasKey("/Parent") ? -1 : 1;
    // A parent without a count has had no children, so it starts from 0.
    parentNode.replaceKey("/Count", Node::newInteger((count.isInteger() ? count.getIntValue() : 0) + step));
    return {objects.handle(child)};
}

// A bookmark has one action, and a later call replaces it.
void setBookmarkAction(Bookmark bookmark, Action action) {
    required(bookmark.dict.slot).node.replaceKey("/A", nodeOf(action.dict));
}

} // namespace

// The functions above are local to this source, so callers reach them only through the table. A
// new operation needs its entry here.
void addNavigationOperations(Tables& tables) {
    DocTreeTable& table = tables.docTree;
    table.newAction = entry<newAction>;
    table.newFileAction = entry<newFileAction>;
    table.newGoToAction = entry<newGoToAction>;
    table.newViewDest = entry<newViewDest>;
    table.newFileSpec = entry<newFileSpec>;
    table.bookmarkRoot = entry<bookmarkRoot>;
    table.addBookmarkChild = entry<addBookmarkChild>;
    table.setBookmarkAction = entry<setBookmarkAction>;
}

} // namespace sheetwright::folium
