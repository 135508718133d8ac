#include "runtime/folium/writer/PageWriter.h"

#include "runtime/folium/objects/FlateQueue.h"

namespace sheetwright::folium {

PageWriter::PageWriter(ObjectDoc& doc)
    : doc_(doc),
      writer_(doc, resources_, StartingState::Page, [this](std::string_view piece) { addStream(piece); }) {}

void PageWriter::addStream(std::string_view operators) {
    doc_.flateQueue().add(streams_.emplace_back(doc_.pdf().newStream()), operators);
}

void PageWriter::finish(Node page) {
    addStream(writer_.operators());
    doc_.flateQueue().finish();
    page.replaceKey("/Contents", streams_.size() == 1 ? streams_.front() : Node::newArray(streams_));
    page.replaceKey("/Resources", resources_);
}

} // namespace sheetwright::folium
