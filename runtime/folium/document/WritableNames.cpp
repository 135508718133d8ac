/*
 * Respells the names that hold a '#' throughout a document and records a step that takes back each
 * change. The constructor walks all objects, unless the writer already spells the sign right, and
 * the destructor runs the steps. The object must therefore live until the writer is done, as in
 * saveDocEx.
 */
#include "runtime/folium/document/WritableNames.h"

#include "runtime/folium/core/Names.h"
#include "runtime/folium/document/Document.h"

#include <ranges>

namespace sheetwright::folium {

WritableNames::WritableNames(Document& doc) {
    if (writerSpellsNumberSign())
        return;
    for (const Node& object : doc.pdf().getAllObjects())
        visit(object);
}

// Runs backwards because a later step may build on an earlier one: a renamed key must be restored
// before the value under it.
WritableNames::~WritableNames() {
    for (const std::function<void()>& step : std::views::reverse(undo_))
        step();
}

void WritableNames::visit(Node node) {
    if (node.isStream())
        visitDictionary(node.getDict());
    else if (node.isArray())
        visitArray(node);
    else if (node.isDictionary())
        visitDictionary(node);
}

std::optional<Node> WritableNames::writable(Node value) {
    if (!value.isName() || value.getName().find('#') == std::string::npos)
        return std::nullopt;
    return Node::newName(writableName(value.getName()));
}

void WritableNames::visitArray(Node array) {
    const int count = array.getArrayNItems();
    for (int index = 0; index < count; ++index) {
        const Node item = array.getArrayItem(index);
        if (const std::optional<Node> name = writable(item)) {
            array.setArrayItem(index, *name);
            undo_.emplace_back([array, index, item]() mutable { array.setArrayItem(index, item); });
        } else if (!item.isIndirect()) {
            visit(item);
        }
    }
}

void WritableNames::visitDictionary(Node dictionary) {
    // The map is a copy, so the dictionary can be changed during the loop.
    for (const auto& [key, original] : dictionary.getDictAsMap()) {
        Node value = original;
        if (const std::optional<Node> name = writable(value)) {
            dictionary.replaceKey(key, *name);
            undo_.emplace_back(
                [dictionary, key, original]() mutable { dictionary.replaceKey(key, original); });
        } else if (!value.isIndirect()) {
            visit(value);
        }
        // The key comes after its value, so that getKey moves the value already respelled.
        if (key.find('#') != std::string::npos) {
            const std::string spelled = writableName(key);
            dictionary.replaceKey(spelled, dictionary.getKey(key));
            dictionary.removeKey(key);
            undo_.emplace_back([dictionary, key, spelled]() mutable {
                dictionary.replaceKey(key, dictionary.getKey(spelled));
                dictionary.removeKey(spelled);
            });
        }
    }
}

} // namespace sheetwright::folium
