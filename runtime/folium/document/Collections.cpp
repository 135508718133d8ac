// Collections, and the files that they embed.

#include "runtime/folium/core/Dates.h"
#include "runtime/folium/core/Tables.h"
#include "runtime/folium/document/Document.h"
#include "runtime/system/files/OutputFile.h"

namespace sheetwright::folium {

namespace {

// The subtype tells a viewer where the column's values come from: /F, /ModDate and /Size are read
// from the embedded file's own entries, while /N is a number given with each file. The order
// counts the columns from 0.
Node field(const char* subtype, const char* heading, int order) {
    return dictNode({{"/Subtype", Node::newName(subtype)},
                     {"/N", Node::newString(heading)},
                     {"/O", Node::newInteger(order)}});
}

// Only the first call makes the dictionary. Later calls give the one that is there, so a sort
// order or an initial document set before is kept.
Collection collection(Document* doc) {
    Node root = required(doc).root();
    if (!root.getKey("/Collection").isDictionary()) {
        doc->requireVersion({1, 7});
        const Node schema = dictNode({{"/FileName", field("/F", "Name", 0)},
                                      {"/Modified", field("/ModDate", "Modified", 1)},
                                      {"/Size", field("/Size", "Size", 2)},
                                      {"/Order", field("/N", "Order", 3)}});
        root.replaceKey("/Collection",
                        dictNode({{"/Type", Node::newName("/Collection")}, {"/Schema", schema}}));
    }
    return {doc->objects().handle(root.getKey("/Collection"))};
}

// The field is named by its key in the schema, such as FileName, and not by the heading that
// readers see, such as Name.
void setCollectionSort(Collection sorted, Atom fieldName, bool ascending) {
    required(sorted.dict.slot)
        .node.replaceKey("/Sort", dictNode({{"/S", nameNode(fieldName)}, {"/A", Node::newBool(ascending)}}));
}

// The key is the one under which the file stands in the EmbeddedFiles name tree.
void setInitialDocument(Collection shown, std::string_view key) {
    required(shown.dict.slot).node.replaceKey("/D", Node::newString(std::string(key)));
}

// Works on a copy, so the caller may change or delete the file before the document is saved. The
// stream is made without data, and its bytes wait in the copy, which the document owns from here
// on.
FileSpec newEmbeddedFile(Document* doc, const FilePath& pdf) {
    TempFile copy(u"embedded", u".pdf");
    copyFile(pdf.native, copy.path());

    Node stream = required(doc).objects().newStream({});
    stream.getDict().replaceKey("/Type", Node::newName("/EmbeddedFile"));
    stream.getDict().replaceKey("/Subtype", Node::newName("/application/pdf"));
    stream.getDict().replaceKey("/Params",
                                dictNode({{"/ModDate", Node::newString(dateText(currentDate()))}}));
    // The object number is the link between stream and file, and attachmentPath looks the copy up
    // by it.
    doc->spooledStreams.emplace(stream.getObjGen(), std::move(copy));
    return {doc->objects().handle(doc->objects().indirect(dictNode({{"/EF", dictNode({{"/F", stream}})}})))};
}

// Follows the entries /EF and /F that newEmbeddedFile wrote, down to the stream. Only files
// embedded since the document was made or opened are found, for an attachment that came with an
// opened file has no spooled copy.
FilePath attachmentPath(Document* doc, FileSpec file) {
    const Node stream = entryOf(entryOf(nodeOf(file.dict), "/EF"), "/F");
    const auto spooled = required(doc).spooledStreams.find(stream.getObjGen());
    if (spooled == doc->spooledStreams.end())
        fail(ErrorCode::BadParameter, "the document has not embedded that file");
    return {NativePath(spooled->second.path()).str()};
}

} // namespace

void addCollectionOperations(Tables& tables) {
    tables.docTree.collection = entry<collection>;
    tables.docTree.setCollectionSort = entry<setCollectionSort>;
    tables.docTree.newEmbeddedFile = entry<newEmbeddedFile>;
    tables.hostKit.setInitialDocument = entry<setInitialDocument>;
    tables.hostKit.attachmentPath = entry<attachmentPath>;
}

} // namespace sheetwright::folium
