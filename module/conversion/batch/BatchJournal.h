// What one drawing's conversion asked of a batch's shared state and what it changed in it, in order. A
// conversion made ahead of its turn, in a process of its own, is taken over in batch order only if no
// drawing that came before it in the meantime changed what it read; its changes are then made again.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace sheetwright {

class LinkTable;
class OutputNames;

struct BatchJournal {
    /// An output name that was given out for the stem, with every name that was looked at on the way.
    struct Claim {
        std::u16string stem;
        std::vector<std::u16string> namesSeen;
    };
    /// A drawing's entry in the link table that was read.
    struct Lookup {
        std::u16string source;
    };
    struct Registration {
        std::u16string source;
        std::u16string layout;
        std::u16string pdfPath;
        std::u16string defaultLayout;
    };
    struct Pending {
        std::u16string pdfPath;
        bool added = false;
    };
    /// A finished PDF that went into the combined document, with every name in it that was looked at on the
    /// way, the last being the one that it was given.
    struct Embedding {
        std::u16string pdfPath; ///< where a process that converted ahead of its turn kept it
        std::u16string drawingPath;
        std::u16string targetPath;
        std::vector<std::u16string> namesSeen;
    };
    using Entry = std::variant<Claim, Lookup, Registration, Pending, Embedding>;

    std::vector<Entry> entries;
};

/// Null unless a batch keeps one for the conversion in hand.
inline BatchJournal* BatchStateJournal = nullptr;

void NoteInBatchJournal(BatchJournal::Entry entry);

/// Makes the journal's changes again, in another copy of the state; an embedding goes into the batch's
/// combined document and link table, from the PDF that was kept. Library errors are raised in the caller's
/// frame.
void ReplayBatchJournal(const BatchJournal& journal, LinkTable& table, OutputNames& names);

} // namespace sheetwright
