// Names that hold a '#', put in the form in which the writer spells them right for the time of one save.
#pragma once

#include "runtime/folium/objects/ObjectDoc.h"

#include <functional>
#include <optional>
#include <vector>

namespace sheetwright::folium {

class Document;

/// Whatever made a name, from a drawing, a font or a file that was read in, it reaches the file as ISO
/// 32000 spells it. The document is as it was again once this is gone, so a second save spells the same.
class WritableNames {
public:
    explicit WritableNames(Document& doc);
    ~WritableNames();
    WritableNames(const WritableNames&) = delete;
    WritableNames& operator=(const WritableNames&) = delete;

private:
    void visit(Node node);
    void visitArray(Node array);
    void visitDictionary(Node dictionary);
    /// The name in the form to write, or nothing when it needs no change.
    static std::optional<Node> writable(Node value);

    std::vector<std::function<void()>> undo_;
};

} // namespace sheetwright::folium
