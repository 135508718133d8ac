/*
 * Turns element lists into the content streams of one page, painting on the calling thread or
 * aside. Both ways share one ContentWriter, whose finished pieces reach addStream. Whoever uses
 * the writer, streams or resources directly must therefore first wait for the painting aside. The
 * finishing step comes last and attaches the result to the page.
 */
#include "runtime/folium/writer/PageWriter.h"

#include "runtime/folium/core/WritingAside.h"
#include "runtime/folium/objects/FlateQueue.h"

namespace sheetwright::folium {

PageWriter::PageWriter(ObjectDoc& doc)
    : doc_(doc),
      writer_(doc, resources_, StartingState::Page, [this](std::string_view piece) { addStream(piece); }) {}

PageWriter::~PageWriter() {
    WritingAside::stop();
}

void PageWriter::addStream(std::string_view operators) {
    doc_.flateQueue().add(streams_.emplace_back(doc_.pdf().newStream()), operators);
}

void PageWriter::write(const ElementList& content) {
    awaitAside();
    writer_.write(content);
}

void PageWriter::writeAside(ElementList& content) {
    // The list handed before the last is painted by now; the last may still be.
    WritingAside::awaitAllButLast();
    // The index alternates 0, 1, 0, so the list reused here is the one whose painting has just
    // been awaited.
    ElementList& aside = aside_[handedAside_++ % aside_.size()];
    aside.elements.clear();
    aside.elements.swap(content.elements); // which keeps the room of both lists
    WritingAside::startBehind([this, &aside] {
        try {
            writer_.write(aside);
        } catch (...) {
            if (!asideFailure_)
                asideFailure_ = std::current_exception();
        }
    });
}

void PageWriter::awaitAside() {
    WritingAside::await();
    for (ElementList& aside : aside_)
        aside.elements.clear();
    // The exchange empties the slot before the throw, so a failure is raised once and does not
    // stop later calls.
    if (asideFailure_)
        std::rethrow_exception(std::exchange(asideFailure_, nullptr));
}

void PageWriter::finish(Node page) {
    awaitAside();
    WritingAside::stop();
    // What the writer still holds becomes the last stream, even if empty, so front() below has a
    // stream to return.
    addStream(writer_.operators());
    doc_.flateQueue().finishWhenRead();
    page.replaceKey("/Contents", streams_.size() == 1 ? streams_.front() : Node::newArray(streams_));
    page.replaceKey("/Resources", resources_);
}

} // namespace sheetwright::folium
