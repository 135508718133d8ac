// Documents that hold objects but no pages. Their bytes are the caller's header line, then a PDF file's
// syntax.

#include "runtime/folium/core/Failure.h"
#include "runtime/folium/core/Tables.h"
#include "runtime/folium/objects/ObjectDoc.h"

#include <qpdf/Pl_String.hh>
#include <qpdf/QPDFWriter.hh>

namespace sheetwright::folium {

namespace {

ObjectDoc* newDoc() {
    // The caller owns the document from here on and gives it back through closeDoc.
    return std::make_unique<ObjectDoc>().release();
}

std::string saveDoc(ObjectDoc* doc, std::string_view header) {
    // The writer appends to this same string, so the PDF follows the header line. The header must
    // hold no newline of its own, because openDoc cuts at the first one.
    std::string bytes = std::string(header) + '\n';
    Pl_String sink("object-layer document", nullptr, bytes);
    QPDFWriter writer(required(doc).pdf());
    writer.setOutputPipeline(&sink);
    // Derives the file identifier from the content instead of the time, so equal documents give
    // equal bytes.
    writer.setDeterministicID(true);
    writer.write();
    return bytes;
}

ObjectDoc* openDoc(std::string_view bytes, std::string_view headerPrefix) {
    const std::size_t headerEnd = bytes.find('\n');
    // The prefix need match only the beginning, so a header can carry more after it, such as a
    // version. Without a newline there is no place to cut.
    if (!bytes.starts_with(headerPrefix) || headerEnd == std::string_view::npos)
        fail(ErrorCode::BadDocument, "the document does not begin with " + std::string(headerPrefix));
    // The PDF part is copied out, so the document does not depend on the caller's bytes.
    return std::make_unique<ObjectDoc>(std::string(bytes.substr(headerEnd + 1)), "object-layer document")
        .release();
}

void closeDoc(ObjectDoc* doc) {
    // Takes ownership back and destroys the document on return. Null is accepted and does nothing.
    const std::unique_ptr<ObjectDoc> closed(doc);
}

} // namespace

void addBareDocumentOperations(Tables& tables) {
    ObjLayerTable& table = tables.objLayer;
    table.newDoc = entry<newDoc>;
    table.saveDoc = entry<saveDoc>;
    table.openDoc = entry<openDoc>;
    table.closeDoc = entry<closeDoc>;
}

} // namespace sheetwright::folium
