// What a forked process tells the batch, through a file of records in the batch's temporary folder. Each
// record goes in one write, as soon as it is known, so that the file says what a process that died had
// done: which outputs it had left under temporary names, and which drawings it had finished.
#pragma once

#include "module/conversion/batch/BatchJournal.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/files/FileDescriptor.h"
#include "runtime/ui/protocol/BatchRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

/// An output that is complete under its temporary name, for the batch to put in place or remove.
struct KeptOutput {
    std::string partialPath;
    std::string destination;
};

/// A drawing converted ahead of its turn.
struct AheadResult {
    bool converted = false;
    BatchJournal journal;
    std::vector<HeldLine> lines;
    /// What it left under temporary names, from the records before its own.
    std::vector<KeptOutput> keptOutputs;
};

/// A file that the relinking pass saved again, or could not.
struct RelinkResult {
    std::uint32_t index = 0; ///< among the files that wait for links
    std::optional<std::string> failure;
    std::vector<HeldLine> lines;
};

/// A file of the batch whose layouts were listed.
struct ListingResult {
    std::uint32_t index = 0; ///< among the files chosen
    std::vector<BatchFileRecord> records;
    GatheredWarnings warnings;
    std::vector<HeldLine> lines;
};

struct RecordsRead {
    /// Those of a drawing whose result is still to come, or never came.
    std::vector<KeptOutput> keptOutputs;
    std::vector<AheadResult> ahead; ///< in the order in which the drawings were converted
    std::vector<RelinkResult> relinked;
    std::vector<ListingResult> listed;
};

class RecordWriter {
public:
    /// Appends to the file, which the batch made. Throws `FileError`.
    explicit RecordWriter(const std::u16string& path);

    void write(const KeptOutput& output) const;
    void write(const AheadResult& result) const;
    void write(const RelinkResult& result) const;
    void write(const ListingResult& result) const;

private:
    void append(std::string_view record) const;

    std::u16string path_;
    FileDescriptor file_;
};

/// What the file holds. A record that was cut short, by a death in its writing, is left out.
RecordsRead readRecords(const std::u16string& path);

} // namespace sheetwright
