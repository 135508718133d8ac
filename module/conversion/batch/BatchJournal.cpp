/*
 * Records what a conversion does to the batch's shared state, and repeats those changes on another
 * copy of it in their original order.
 */
#include "module/conversion/batch/BatchJournal.h"

#include "module/conversion/batch/CombinedDocument.h"
#include "module/conversion/batch/LinkTable.h"
#include "module/conversion/batch/OutputNames.h"
#include "runtime/system/ScopeExit.h"

namespace sheetwright {

void NoteInBatchJournal(BatchJournal::Entry entry) {
    if (BatchStateJournal)
        BatchStateJournal->entries.push_back(std::move(entry));
}

void ReplayBatchJournal(const BatchJournal& journal, LinkTable& table, OutputNames& names) {
    // With the pointer null, NoteInBatchJournal() drops whatever the calls below would note, so a
    // replay is not journalled and cannot lengthen the list being walked.
    const ScopedValue<BatchJournal*> unrecorded(BatchStateJournal, nullptr);
    // A Lookup matches no branch: it records a read, so there is nothing to repeat.
    for (const BatchJournal::Entry& entry : journal.entries) {
        if (const auto* claim = std::get_if<BatchJournal::Claim>(&entry))
            names.claim(claim->stem);
        else if (const auto* added = std::get_if<BatchJournal::Registration>(&entry))
            table.registerDrawing(added->source, added->layout, added->pdfPath, added->defaultLayout);
        else if (const auto* pending = std::get_if<BatchJournal::Pending>(&entry))
            pending->added ? table.addPending(pending->pdfPath) : table.removePending(pending->pdfPath);
        else if (const auto* embedded = std::get_if<BatchJournal::Embedding>(&entry))
            AddToCombinedDocument(table, embedded->pdfPath, embedded->drawingPath, embedded->targetPath);
    }
}

} // namespace sheetwright
