// Writes the content of a page, all at once or as it grows, into streams that are compressed side by side.
// What is flushed is written aside, while the caller draws the next elements.
#pragma once

#include "runtime/folium/content/Elements.h"
#include "runtime/folium/writer/ContentWriter.h"

#include <array>
#include <cstddef>
#include <exception>
#include <vector>

namespace sheetwright::folium {

class PageWriter {
public:
    explicit PageWriter(ObjectDoc& doc);
    ~PageWriter();
    PageWriter(const PageWriter&) = delete;
    PageWriter& operator=(const PageWriter&) = delete;

    /// Paints the elements over those written before.
    void write(const ElementList& content);

    /// Takes the elements out of the content and paints them aside, behind those taken before. A failure is
    /// raised by a later call.
    void writeAside(ElementList& content);

    /// Gives the page its streams and their resources. Nothing may be written afterwards.
    void finish(Node page);

private:
    void addStream(std::string_view operators);
    /// Lets the writing aside end, and raises its failure.
    void awaitAside();

    ObjectDoc& doc_;
    Node resources_ = Node::newDictionary();
    std::vector<Node> streams_;
    ContentWriter writer_;
    // In turns: one may wait to be painted while the other is. Each is kept until its painting ends, and
    // dropped on this thread.
    std::array<ElementList, 2> aside_;
    std::size_t handedAside_ = 0;
    std::exception_ptr asideFailure_; // read once the painting aside is over
};

} // namespace sheetwright::folium
