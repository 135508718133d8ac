// A document with pages: its objects, and what is known about it without being written.
#pragma once

#include "runtime/folium/api/DocTreeTable.h"
#include "runtime/folium/content/Elements.h"
#include "runtime/folium/objects/ObjectDoc.h"
#include "runtime/folium/writer/PageWriter.h"
#include "runtime/system/files/TempFolder.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sheetwright::folium {

class Page {
public:
    Page(Document& owner, Node pageDict) : doc(owner), dict(std::move(pageDict)) {}

    Document& doc;
    Node dict;

    Ref<ElementList> content;           ///< while it is acquired
    std::unique_ptr<PageWriter> writer; ///< with the elements that have been flushed
    int acquisitions = 0;
};

class Document {
public:
    Document();
    explicit Document(const FilePath& path);

    ObjectDoc& objects() { return objects_; }
    QPDF& pdf() { return objects_.pdf(); }
    Node root() { return objects_.root(); }
    /// The document information, made when there is none.
    Node info();

    /// The one Page of a page's dictionary.
    Page& page(const Node& dict);

    /// Raises the version to that of a feature which the document uses.
    void requireVersion(PdfVersion needed) { version_ = std::max(version_, needed); }
    PdfVersion version() const { return version_; }

    std::optional<StandardSecurityRecord> security;
    /// The streams whose data waits in a file until the document is saved.
    std::map<QPDFObjGen, TempFile> spooledStreams;

    /// Empty for a new document.
    const FilePath sourceFile;
    /// For rendering: the optional content groups that were switched on or off, by name.
    std::map<std::u16string, bool> groupStates;

private:
    ObjectDoc objects_;
    PdfVersion version_;
    std::map<QPDFObjGen, Page> pages_;
};

} // namespace sheetwright::folium
