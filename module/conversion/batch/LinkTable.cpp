/*
 * Records which PDFs and pages came from which drawing and answers link queries from that.
 * Drawings are keyed by canonical path, so different spellings of one path share an entry.
 * Registrations, queries for a drawing and changes to the pending files are noted in the batch
 * journal; registerOutput writes no note itself, as AddToCombinedDocument does so before calling
 * it.
 */
#include "module/conversion/batch/LinkTable.h"

#include "module/conversion/batch/BatchJournal.h"
#include "runtime/system/files/Path.h"

#include <algorithm>

namespace sheetwright {
namespace {

template <class Drawing>
auto* findOutput(Drawing& drawing, std::u16string_view pdfPath) {
    // The result points into the drawing's vector, const or not as the drawing is, and adding
    // another output can invalidate it.
    const auto found = std::ranges::find_if(drawing.outputs, [&](const LinkedOutput& output) {
        return equalsIgnoringCase(output.pdfPath, pdfPath);
    });
    return found == drawing.outputs.end() ? nullptr : &*found;
}

LinkedOutput& findOrAddOutput(LinkedDrawing& drawing, std::u16string_view pdfPath) {
    LinkedOutput* output = findOutput(drawing, pdfPath);
    return output ? *output : drawing.outputs.emplace_back(LinkedOutput{.pdfPath = std::u16string(pdfPath)});
}

} // namespace

void LinkTable::registerDrawing(std::u16string_view source, std::u16string_view layout,
                                std::u16string_view pdfPath, std::u16string_view defaultLayout) {
    NoteInBatchJournal(BatchJournal::Registration{std::u16string(source), std::u16string(layout),
                                                  std::u16string(pdfPath), std::u16string(defaultLayout)});
    LinkedDrawing& drawing = drawings_[PathCanonicalizeW(source)];
    // An empty default does not count as given, so a later registration can still supply one.
    if (drawing.defaultLayout.empty())
        drawing.defaultLayout = defaultLayout;
    MapIgnoringCase<int>& pages = findOrAddOutput(drawing, pdfPath).pages;
    // The size before insertion is the next page index: the first layout gets 0, the second 1. A
    // layout registered again keeps its old index and uses up no number.
    pages.emplace(layout, static_cast<int>(pages.size()));
}

void LinkTable::registerOutput(std::u16string_view source, std::u16string_view pdfPath,
                               AttachmentHandle attachment) {
    // Copies the handle, because the last line moves it away. Files that were not announced as
    // pending are left out of that map.
    if (const auto pending = pending_.find(pdfPath); pending != pending_.end())
        pending->second = attachment;
    findOrAddOutput(drawings_[PathCanonicalizeW(source)], pdfPath).attachment = std::move(attachment);
}

std::optional<LinkDestination> LinkTable::lookup(std::u16string_view source, std::u16string_view layout,
                                                 Fallback fallback) const {
    const std::vector<LinkedOutput>& outputs = drawingAt(source).outputs;
    for (const LinkedOutput& output : outputs)
        if (const auto page = output.pages.find(layout); page != output.pages.end())
            return LinkDestination{&output, page->second};
    if (fallback == Fallback::None || outputs.empty())
        return std::nullopt;
    // The fallback names a file but no page, so the caller has to cope with an empty pageIndex.
    return LinkDestination{&outputs.front(), std::nullopt};
}

std::u16string LinkTable::defaultLayout(std::u16string_view source) const {
    return drawingAt(source).defaultLayout;
}

const AttachmentHandle* LinkTable::findAttachment(std::u16string_view source,
                                                  std::u16string_view pdfPath) const {
    const LinkedOutput* output = findOutput(drawingAt(source), pdfPath);
    return output && output->attachment ? &*output->attachment : nullptr;
}

void LinkTable::addPending(const std::u16string& pdfPath) {
    NoteInBatchJournal(BatchJournal::Pending{pdfPath, true});
    // An attachment already stored for this path is kept if the file is announced twice.
    pending_.try_emplace(pdfPath);
}

void LinkTable::removePending(const std::u16string& pdfPath) {
    NoteInBatchJournal(BatchJournal::Pending{pdfPath, false});
    pending_.erase(pdfPath);
}

const LinkedDrawing& LinkTable::drawingAt(std::u16string_view source) const {
    // Lets an unknown drawing be returned by reference, and find adds no entry for it as
    // operator[] would.
    static const LinkedDrawing unknown;
    std::u16string key = PathCanonicalizeW(source);
    const auto found = drawings_.find(key);
    // Notes misses as well as hits, and only after the search, since the key is moved away here.
    NoteInBatchJournal(BatchJournal::Lookup{std::move(key)});
    return found == drawings_.end() ? unknown : found->second;
}

} // namespace sheetwright
