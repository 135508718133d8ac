// A document as a set of objects, and the bridge between the handles that callers hold and the object model
// beneath. Only the library's own source files include this.
#pragma once

#include "runtime/folium/api/Handles.h"
#include "runtime/folium/api/Numbers.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace sheetwright::folium {

using Node = QPDFObjectHandle;

class FigureForms;
class FlateQueue;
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
    /// A handle whose object its maker puts in later.
    Object reserveHandle() { return {&slots_.emplace_back(ObjectSlot{Node(), this})}; }
    Node indirect(const Node& node) { return pdf_.makeIndirectObject(node); }
    Node newStream(std::string_view encodedData);
    /// Compresses `data`.
    Node newFlateStream(std::string_view data);

    /// A note about an indirect object that is never saved.
    std::string& privateText(const Node& object) { return privateTexts_[object.getObjGen()]; }

    PaintResources& paintResources() { return *paintResources_; }
    /// For the content streams of pages and forms. It is finished with each page.
    FlateQueue& flateQueue();
    FigureForms& figureForms();

private:
    std::string source_; // objects are read from it on demand
    QPDF pdf_;
    std::deque<ObjectSlot> slots_;
    std::map<QPDFObjGen, std::string> privateTexts_;
    std::unique_ptr<PaintResources> paintResources_;
    std::unique_ptr<FlateQueue> flateQueue_;
    std::unique_ptr<FigureForms> figureForms_;
};

/// The null object gives a null node, and has no owner to ask for.
Node nodeOf(Object object);
ObjectDoc& ownerOf(Object object);

Node nameNode(Atom name);
Node dictNode(const std::map<std::string, Node>& entries);
Node numberNode(double value);
Node rectNode(const Rect& rect);
Rect rectOf(Node array);
Node textNode(std::u16string_view text);

/// The entry of a dictionary, or a null node when `dict` is none.
Node entryOf(Node dict, const std::string& key);
/// The dictionary or array under `key`, which is put there when it is missing.
Node dictUnder(Node dict, const std::string& key);
Node arrayUnder(Node dict, const std::string& key);
/// A position beyond the end appends.
void insertItem(Node array, int position, const Node& item);

std::shared_ptr<Buffer> bufferOf(std::string_view data);
/// Replaces a stream's data by `data`, which is already encoded with `filter` (a name or a null node).
void setStreamData(Node stream, std::string_view data, const Node& filter);
std::string decodedData(Node stream);

} // namespace sheetwright::folium
