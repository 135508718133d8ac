/*
 * Owns a qpdf document and gives out handles to its objects, with helpers that build, read and
 * change nodes. A handle points to a slot in the document, and the slot holds the node and its
 * owner; nodeOf() and ownerOf() go back from handle to slot. The helpers work on nodes alone, and
 * stream data pass through setStreamData() and decodedData().
 */
#include "runtime/folium/objects/ObjectDoc.h"

#include "runtime/folium/content/PaintResources.h"
#include "runtime/folium/core/Atoms.h"
#include "runtime/folium/core/Deflate.h"
#include "runtime/folium/core/Failure.h"
#include "runtime/folium/core/TextStrings.h"
#include "runtime/folium/objects/FlateQueue.h"
#include "runtime/folium/writer/FigureForms.h"

#include <fmt/format.h>
#include <qpdf/Buffer.hh>
#include <qpdf/Pl_String.hh>

#include <algorithm>
#include <cmath>

namespace sheetwright::folium {

ObjectDoc::ObjectDoc() : paintResources_(std::make_unique<PaintResources>(*this)) {
    pdf_.setSuppressWarnings(true);
    pdf_.emptyPDF();
}

ObjectDoc::ObjectDoc(std::string bytes, const std::string& name)
    : source_(std::move(bytes)), paintResources_(std::make_unique<PaintResources>(*this)) {
    pdf_.setSuppressWarnings(true);
    // qpdf reads from this memory without copying it, so source_ must stay unchanged and outlive
    // pdf_; the order of the members sees to that.
    pdf_.processMemoryFile(name.c_str(), source_.data(), source_.size());
}

// Defined here because the unique_ptr members need the complete types to delete them.
ObjectDoc::~ObjectDoc() = default;

FlateQueue& ObjectDoc::flateQueue() {
    if (!flateQueue_)
        flateQueue_ = std::make_unique<FlateQueue>();
    return *flateQueue_;
}

FigureForms& ObjectDoc::figureForms() {
    if (!figureForms_)
        figureForms_ = std::make_unique<FigureForms>(*this);
    return *figureForms_;
}

Object ObjectDoc::handle(Node node) {
    if (node.isNull())
        return {};
    // A deque does not move its elements when it grows at the end, so earlier handles stay valid.
    // Two calls with one node give two slots.
    return {&slots_.emplace_back(ObjectSlot{std::move(node), this})};
}

Node ObjectDoc::newStream(std::string_view encodedData) {
    Node stream = pdf_.newStream();
    setStreamData(stream, encodedData, Node::newNull());
    return stream;
}

Node ObjectDoc::newFlateStream(std::string_view data) {
    Node stream = pdf_.newStream();
    setStreamData(stream, flateEncode(data), Node::newName("/FlateDecode"));
    return stream;
}

Node nodeOf(Object object) {
    return object ? object.slot->node : Node::newNull();
}

ObjectDoc& ownerOf(Object object) {
    return *required(object.slot).owner;
}

Node nameNode(Atom name) {
    return Node::newName(slashedName(name));
}

Node dictNode(const std::map<std::string, Node>& entries) {
    return Node::newDictionary(entries);
}

Node numberNode(double value) {
    constexpr double kLargestInteger = 2147483647;
    constexpr int kSignificantDigits = 10;
    constexpr int kMostDecimals = 24;
    if (!std::isfinite(value))
        fail(ErrorCode::BadParameter, "a number is not finite");
    // Zero leaves here too, which keeps it from the logarithm below.
    if (value == std::trunc(value) && std::abs(value) <= kLargestInteger)
        return Node::newInteger(static_cast<long long>(value));

    // PDF has no exponents, so a small number needs its leading zeros.
    const int wholeDigits = static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
    // Keeps about ten significant digits: 123.456 has three whole digits, so seven decimals give
    // 123.4560000, trimmed to 123.456. For 0.00012 wholeDigits is -3, which gives thirteen
    // decimals.
    std::string text =
        fmt::format("{:.{}f}", value, std::clamp(kSignificantDigits - wholeDigits, 1, kMostDecimals));
    // One digit stays after the point: 3000000000 is too large for the integer branch and ends as
    // 3000000000.0.
    while (text.back() == '0' && text[text.size() - 2] != '.')
        text.pop_back();
    return Node::newReal(text);
}

Node rectNode(const Rect& rect) {
    return Node::newArray(std::vector<Node>{numberNode(rect.left), numberNode(rect.bottom),
                                            numberNode(rect.right), numberNode(rect.top)});
}

Rect rectOf(Node array) {
    // qpdf sorts the corners, so [100 200 0 0] gives left 0, bottom 0, right 100 and top 200.
    const Node::Rectangle corners = array.getArrayAsRectangle();
    return {corners.llx, corners.lly, corners.urx, corners.ury};
}

Node textNode(std::u16string_view text) {
    return Node::newString(textToStringBytes(text));
}

Node entryOf(Node dict, const std::string& key) {
    return dict.isDictionary() ? dict.getKey(key) : Node::newNull();
}

Node dictUnder(Node dict, const std::string& key) {
    Node child = dict.getKey(key);
    // An entry of another type is replaced as well. The new child is returned as stored, so that
    // changes to it reach the parent.
    return child.isDictionary() ? child : dict.replaceKeyAndGetNew(key, Node::newDictionary());
}

Node arrayUnder(Node dict, const std::string& key) {
    Node child = dict.getKey(key);
    return child.isArray() ? child : dict.replaceKeyAndGetNew(key, Node::newArray());
}

void insertItem(Node array, int position, const Node& item) {
    if (position >= array.getArrayNItems())
        array.appendItem(item);
    else
        array.insertItem(std::max(position, 0), item);
}

std::shared_ptr<Buffer> bufferOf(std::string_view data) {
    // The buffer owns a copy, so the caller's bytes may go once this returns.
    auto buffer = std::make_shared<Buffer>(data.size());
    std::copy(data.begin(), data.end(), reinterpret_cast<char*>(buffer->getBuffer()));
    return buffer;
}

void setStreamData(Node stream, std::string_view data, const Node& filter) {
    stream.replaceStreamData(bufferOf(data), filter, Node::newNull());
}

std::string decodedData(Node stream) {
    std::string data;
    Pl_String sink("decoded data", nullptr, data);
    bool isDecoded = false;
    // At this level qpdf undoes lossless filters but not lossy ones such as DCT. When it cannot
    // undo them all it may still pipe the raw bytes, so isDecoded is checked besides the result.
    if (!stream.pipeStreamData(&sink, &isDecoded, 0, qpdf_dl_specialized) || !isDecoded)
        fail(ErrorCode::BadDocument, "a stream cannot be decoded");
    return data;
}

} // namespace sheetwright::folium
