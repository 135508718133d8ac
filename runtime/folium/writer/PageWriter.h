// Writes the content of a page, all at once or as it grows, into streams that are compressed side by side.
#pragma once

#include "runtime/folium/writer/ContentWriter.h"

#include <vector>

namespace sheetwright::folium {

class PageWriter {
public:
    explicit PageWriter(ObjectDoc& doc);

    /// Paints the elements over those written before.
    void write(const ElementList& content) { writer_.write(content); }

    /// Gives the page its streams and their resources. Nothing may be written afterwards.
    void finish(Node page);

private:
    void addStream(std::string_view operators);

    ObjectDoc& doc_;
    Node resources_ = Node::newDictionary();
    std::vector<Node> streams_;
    ContentWriter writer_;
};

} // namespace sheetwright::folium
