// Optional content: groups, memberships and the default configuration.

#include "runtime/folium/core/Atoms.h"
#include "runtime/folium/core/Tables.h"
#include "runtime/folium/document/Document.h"
#include "runtime/system/Text.h"

namespace sheetwright::folium {

namespace {

// The results of arrayUnder and dictUnder are dropped because the calls are made for their effect
// on the dictionary: newOCG and ocConfig fetch /OCGs and /D straight afterwards with getKey and
// count on finding them.
Node propertiesOf(Document& doc) {
    doc.requireVersion({1, 5});
    Node properties = dictUnder(doc.root(), "/OCProperties");
    arrayUnder(properties, "/OCGs");
    dictUnder(properties, "/D");
    return properties;
}

// The group is made indirect because the list in /OCGs and the memberships that name it must all
// refer to one object; a direct dictionary would be written out anew in each place.
OcGroup newOCG(Document* doc, std::u16string_view name) {
    ObjectDoc& objects = required(doc).objects();
    const Node group =
        objects.indirect(dictNode({{"/Type", Node::newName("/OCG")}, {"/Name", textNode(name)}}));
    propertiesOf(*doc).getKey("/OCGs").appendItem(group);
    return {objects.handle(group)};
}

void ocgSetUsage(OcGroup group, Atom category, Object usage) {
    dictUnder(required(group.dict.slot).node, "/Usage").replaceKey(slashedName(category), nodeOf(usage));
}

// /AllOn shows the content only while every listed group is on. An empty span gives an empty
// /OCGs, and such a membership has no effect on visibility.
OcMembership newOcMembership(Document* doc, std::span<const OcGroup> groups) {
    ObjectDoc& objects = required(doc).objects();
    Node members = Node::newArray();
    for (const OcGroup group : groups)
        members.appendItem(nodeOf(group.dict));
    return {objects.handle(objects.indirect(
        dictNode({{"/Type", Node::newName("/OCMD")}, {"/OCGs", members}, {"/P", Node::newName("/AllOn")}})))};
}

OcConfig ocConfig(Document* doc) {
    const Node config = propertiesOf(required(doc)).getKey("/D");
    return {doc->objects().handle(config)};
}

void setOcOrder(OcConfig config, Object order) {
    required(config.dict.slot).node.replaceKey("/Order", nodeOf(order));
}

// Reads with getKey instead of propertiesOf, so that listing the groups leaves a document without
// optional content unchanged. Anything but an array gives an empty list.
std::vector<OcGroup> ocgList(Document* doc) {
    std::vector<OcGroup> groups;
    if (Node list = entryOf(required(doc).root().getKey("/OCProperties"), "/OCGs"); list.isArray())
        for (const Node& group : list.getArrayAsVector())
            groups.push_back({doc->objects().handle(group)});
    return groups;
}

std::u16string ocgName(OcGroup group) {
    Node name = entryOf(nodeOf(group.dict), "/Name");
    return name.isString() ? fromUtf8(name.getUTF8Value()) : std::u16string();
}

// The state is kept in the Document under the group's name, not in the group's dictionary. Groups
// with equal names therefore share one state, and the last call decides it.
void setOcgState(Document* doc, OcGroup group, bool on) {
    required(doc).groupStates[ocgName(group)] = on;
}

} // namespace

void addOptionalContentOperations(Tables& tables) {
    tables.docTree.newOCG = entry<newOCG>;
    tables.docTree.ocgSetUsage = entry<ocgSetUsage>;
    tables.docTree.newOcMembership = entry<newOcMembership>;
    tables.docTree.ocConfig = entry<ocConfig>;
    tables.docTree.setOcOrder = entry<setOcOrder>;
    tables.docTree.ocgList = entry<ocgList>;
    tables.docTree.ocgName = entry<ocgName>;
    tables.docTree.setOcgState = entry<setOcgState>;
}

} // namespace sheetwright::folium
