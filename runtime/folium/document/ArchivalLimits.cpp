/*
 * Goes through the objects that qpdf lists, rewrites large numbers held in arrays and
 * dictionaries, and fails on the first string, array or dictionary that is too large. limited and
 * limitContents call each other to go down through nested direct values. Changes are made in
 * place, so after a failure some numbers may already be rewritten.
 */
#include "runtime/folium/document/ArchivalLimits.h"

#include "runtime/folium/document/Document.h"

#include <fmt/format.h>

#include <cmath>

namespace sheetwright::folium {

namespace {

constexpr double kLargestReal = 32767;
constexpr double kLargestInteger = 2147483647;
constexpr std::size_t kLongestString = 65535;
constexpr std::size_t kLongestArray = 8191;
constexpr std::size_t kLargestDictionary = 4095;

// The limit itself is allowed: an array of 8191 items passes, and one of 8192 fails.
void checkSize(std::size_t size, std::size_t limit, std::string_view what) {
    if (size > limit)
        fail(ErrorCode::BadDocument,
             fmt::format("PDF/A-1 allows {} {}, and the document needs {}", limit, what, size));
}

void limitContents(Node node);

// Gives the node that should stand in the place of a direct one.
Node limited(Node node) {
    // The object behind a reference gets its own turn in enforceArchivalLimits. Following it here
    // would never end where objects refer to each other, as a page and its parent do.
    if (node.isIndirect())
        return node;
    // So 40000.5 becomes 40001, 3000000000 becomes 2147483647, and 32767 stays as it is.
    if (node.isNumber() && std::abs(node.getNumericValue()) > kLargestReal)
        return Node::newInteger(
            std::llround(std::clamp(node.getNumericValue(), -kLargestInteger, kLargestInteger)));
    limitContents(node);
    return node;
}

void limitContents(Node node) {
    if (node.isStream()) {
        limitContents(node.getDict());
    } else if (node.isString()) {
        checkSize(node.getStringValue().size(), kLongestString, "bytes in a text");
    } else if (node.isArray()) {
        checkSize(static_cast<std::size_t>(node.getArrayNItems()), kLongestArray,
                  "items, such as links, in a list");
        for (int i = 0; i < node.getArrayNItems(); ++i)
            node.setArrayItem(i, limited(node.getArrayItem(i)));
    } else if (node.isDictionary()) {
        // The loop runs over a copy of the entries, so replacing a key does not disturb it.
        const std::map<std::string, Node> entries = node.getDictAsMap();
        checkSize(entries.size(), kLargestDictionary, "resources of one kind on a page");
        for (const auto& [key, value] : entries)
            node.replaceKey(key, limited(value));
    }
}

} // namespace

void enforceArchivalLimits(Document& doc) {
    // Calls limitContents and not limited, which would return at once because these objects are
    // indirect.
    for (const Node& object : doc.pdf().getAllObjects())
        limitContents(object);
}

} // namespace sheetwright::folium
