// The structure tree.

#include "runtime/folium/core/Tables.h"
#include "runtime/folium/document/Document.h"

namespace sheetwright::folium {

namespace {

// Nodes are indirect because parent and kid refer to each other through /K and /P, a cycle that
// direct objects could not form.
StructNode newNode(Document& doc, const char* type) {
    return {doc.objects().handle(doc.objects().indirect(dictNode({{"/Type", Node::newName(type)}})))};
}

// Gives a node with an empty Object when the catalog has no structure tree, and does not create
// one.
StructNode getStructRoot(Document* doc) {
    Node root = required(doc).root().getKey("/StructTreeRoot");
    return {root.isDictionary() ? doc->objects().handle(root) : Object{}};
}

// Takes the place of any root already in the catalog, whose tree is then no longer reached from
// there.
StructNode createStructRoot(Document* doc) {
    const StructNode root = newNode(required(doc), "/StructTreeRoot");
    doc->root().replaceKey("/StructTreeRoot", nodeOf(root.dict));
    return root;
}

StructNode createElement(Document* doc) {
    return newNode(required(doc), "/StructElem");
}

void setElementType(StructNode element, Atom type) {
    required(element.dict.slot).node.replaceKey("/S", nameNode(type));
}

// Links both ways: the kid gets its parent in /P, and the parent lists the kid in /K. Until then a
// new element belongs to no tree.
void insertKid(StructNode parent, StructNode kid, int position) {
    const Node parentNode = required(parent.dict.slot).node;
    required(kid.dict.slot).node.replaceKey("/P", parentNode);
    insertItem(arrayUnder(parentNode, "/K"), position, nodeOf(kid.dict));
}

} // namespace

void addStructureOperations(Tables& tables) {
    tables.tagScan.getStructRoot = entry<getStructRoot>;
    tables.tagCraft.createStructRoot = entry<createStructRoot>;
    tables.tagCraft.createElement = entry<createElement>;
    tables.tagCraft.setElementType = entry<setElementType>;
    tables.tagCraft.insertKid = entry<insertKid>;
}

} // namespace sheetwright::folium
