// A document as a set of objects, and the bridge between the handles that callers hold and the object model
// beneath. Only the library's own source files include this.
#pragma once

#include "runtime/folium/api/Handles.h"
#include "runtime/folium/api/Numbers.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace sheetwright::folium {

using Node = QPDFObjectHandle;

class PaintResources;

struct ObjectSlot {
    Node node;
    ObjectDoc* owner;
};

class ObjectDoc {
public:
    /// A catalog with an empty page tree.
    ObjectDoc();
    /// Reads `bytes`; `name` is for messages.
    ObjectDoc(std::string bytes, const std::string& name);
    ~ObjectDoc();

    QPDF& pdf() { return pdf_; }
    Node root() { return pdf_.getRoot(); }

    /// A handle that lasts as long as the document.
    Object handle(Node node);
    Node indirect(const Node& node) { return pdf_.makeIndirectObject(node); }
    Node newStream(std::string_view encodedData);
    /// Compresses `data`.
    Node newFlateStream(std::string_view data);

    PaintResources& paintResources() { return *paintResources_; }

private:
    std::string source_; // objects are read from it on demand
    QPDF pdf_;
    std::deque<ObjectSlot> slots_;
    std::unique_ptr<PaintResources> paintResources_;
};

/// The null object gives a null node, and has no owner to ask for.
Node nodeOf(Object object);
ObjectDoc& ownerOf(Object object);

Node nameNode(Atom name);
Node numberNode(double value);
Node rectNode(const Rect& rect);
Node textNode(std::u16string_view text);

/// Replaces a stream's data by `data`, which is already encoded with `filter` (a name or a null node).
void setStreamData(Node stream, std::string_view data, const Node& filter);
std::string decodedData(Node stream);

} // namespace sheetwright::folium
