/*
 * Makes, opens and closes documents, and keeps the information dictionary, the version and the
 * Page objects that other operations share. A document passes to the caller as a plain pointer
 * from newDoc or openDoc and stays alive until closeDoc. The version only ever rises, as features
 * that need a later one are used.
 */
#include "runtime/folium/document/Document.h"

#include "runtime/folium/core/Atoms.h"
#include "runtime/folium/core/Dates.h"
#include "runtime/folium/core/Tables.h"
#include "runtime/system/Limits.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/Files.h"

namespace sheetwright::folium {

namespace {

Document* newDoc() {
    return std::make_unique<Document>().release();
}

Document* openDoc(const FilePath& path) {
    return std::make_unique<Document>(path).release();
}

// Takes ownership back, and the document is destroyed on return. Its pages and the ObjectDoc that
// objLayerDoc gave are parts of it, so pointers to them end here too. Null does nothing.
void closeDoc(Document* doc) {
    const std::unique_ptr<Document> closed(doc);
}

ObjectDoc* objLayerDoc(Document* doc) {
    return &required(doc).objects();
}

PdfVersion docVersion(Document* doc) {
    return required(doc).version();
}

void setPageMode(Document* doc, PageMode mode) {
    // The names are picked by the number of the mode, so their order must be that of the
    // enumerators of PageMode.
    constexpr const char* kNames[] = {"/UseNone", "/UseOutlines", "/UseOC", "/UseAttachments"};
    required(doc).root().replaceKey("/PageMode", Node::newName(kNames[static_cast<std::size_t>(mode)]));
}

void setDocInfo(Document* doc, std::u16string_view key, std::u16string_view value) {
    // A PDF name cannot hold a null character, and an empty key would leave only the slash.
    if (key.empty() || key.find(u'\0') != std::u16string_view::npos)
        fail(ErrorCode::BadParameter, "a key of the document information cannot be written as a name");
    required(doc).info().replaceKey("/" + toUtf8(key), textNode(value));
}

void addVersionExtension(Document* doc, Atom key, std::string_view value) {
    // The value is written byte for byte, unlike in setDocInfo, which encodes its value as text.
    required(doc).info().replaceKey(slashedName(key), Node::newString(std::string(value)));
}

} // namespace

Document::Document() {
    // The time is read once, so that both dates of a new document are equal.
    const std::string now = dateText(currentDate());
    info().replaceKey("/CreationDate", Node::newString(now));
    info().replaceKey("/ModDate", Node::newString(now));
}

Document::Document(const FilePath& path)
    : sourceFile(path), objects_(readFile(path.native, limits::kMaxOpenedPdfBytes), path.native) {
    // The version that the file states is a lower bound: a file of 1.4 that gains a collection
    // becomes 1.7, and one of 1.7 is never lowered.
    const PDFVersion stated = pdf().getVersionAsPDFVersion();
    requireVersion({stated.getMajor(), stated.getMinor()});
}

Node Document::info() {
    Node trailer = pdf().getTrailer();
    // The dictionary is made indirect because PDF requires the trailer to refer to it.
    if (!trailer.getKey("/Info").isDictionary())
        trailer.replaceKey("/Info", objects_.indirect(Node::newDictionary()));
    return trailer.getKey("/Info");
}

Page& Document::page(const Node& dict) {
    // A Page is built only for a dictionary not seen before, so its content and writer survive
    // later calls. A map does not move its items, so the reference stays good as pages are added.
    // The dictionary must be indirect, as direct ones all share the number 0.
    return pages_.try_emplace(dict.getObjGen(), *this, dict).first->second;
}

void addDocumentOperations(Tables& tables) {
    DocTreeTable& table = tables.docTree;
    table.newDoc = entry<newDoc>;
    table.openDoc = entry<openDoc>;
    table.closeDoc = entry<closeDoc>;
    table.objLayerDoc = entry<objLayerDoc>;
    table.docVersion = entry<docVersion>;
    table.setPageMode = entry<setPageMode>;
    table.setDocInfo = entry<setDocInfo>;
    table.addVersionExtension = entry<addVersionExtension>;
}

} // namespace sheetwright::folium
