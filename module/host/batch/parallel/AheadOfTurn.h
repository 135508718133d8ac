// Converts the drawings of a batch ahead of their turn in forked copies of the batch, and takes them over in
// batch order. Each copy converts a run of drawings that follow one another, as the batch would, so that only
// the first of them pays for a new process and for the memory that it is given page by page. A copy starts
// from the batch's state as it stands then. A drawing is taken over only if no drawing that was taken over
// after the copy's start changed anything that it read; otherwise, or when the copy died, the batch converts
// the drawing itself, and the rest of the run is converted again. So the outputs, the link table and what is
// printed are those of a batch that converts one drawing after another.
#pragma once

#include "module/conversion/batch/BatchJournal.h"
#include "module/host/batch/parallel/Records.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/TempFolder.h"
#include "runtime/system/process/ForkedProcess.h"
#include "runtime/ui/protocol/BatchRecords.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>

namespace sheetwright {

class AheadOfTurn {
public:
    /// Converts a file of the batch and logs its outcome, as the batch does in turn; false when it failed.
    using Conversion = std::function<bool(const BatchFileRecord&)>;

    AheadOfTurn(std::span<const BatchFileRecord> files, unsigned jobs, LinkTable& table, OutputNames& names,
                Conversion convert);
    /// Stops the copies that still run, and removes the outputs of those that were not taken over.
    ~AheadOfTurn();
    AheadOfTurn(const AheadOfTurn&) = delete;
    AheadOfTurn& operator=(const AheadOfTurn&) = delete;

    /// The file at `index` is the next in turn, and the batch's current one. False when it failed, or when
    /// the batch was cancelled before it was done.
    bool takeTurn(std::size_t index);
    /// Whether the file at `index`, the next in turn, was converted ahead of it. After a cancel, the batch
    /// keeps those that follow one another from its current file.
    bool isFinished(std::size_t index);

private:
    using Keys = std::set<std::u16string, LessIgnoringCase>;

    struct Copy {
        std::size_t first;     ///< of the drawings of its run
        std::size_t end;       ///< the one after its last
        std::size_t startedAt; ///< the drawings before this one were done then
        TempFile records;
        ForkedProcess process;
        RecordsRead read;      ///< as far as it was read
        bool hasEnded = false; ///< and was read after it ended
        std::size_t taken = 0; ///< of its results, those that the batch has had
    };

    /// The drawings of a copy still to be started, from `first` until before `end`.
    struct Run {
        std::size_t first;
        std::size_t end;
        bool atFront; ///< of the other copies' runs, rather than after them
    };

    void startCopies(std::size_t turn);
    std::optional<Run> nextRun(std::size_t turn) const;
    bool startCopy(const Run& run, std::size_t turn);
    Copy* copyFor(std::size_t index);
    bool isTold(Copy& copy, std::size_t index);
    void readOn(Copy& copy);
    bool takeFinished(std::size_t index);
    void letCopiesFinish();
    bool takeOver(std::size_t index, const AheadResult& result);
    bool replay(const BatchJournal& journal);
    int convertAhead(std::size_t first, std::size_t end, const std::u16string& recordsPath) const;
    void convertOneAhead(std::size_t index, const RecordWriter& records) const;
    std::optional<AheadResult> resultOf(Copy& copy, std::size_t index);
    void dropFirstCopy();
    bool isStale(const Copy& copy, const BatchJournal& journal) const;
    bool convertHere(std::size_t index);
    void noteWrites(std::size_t index, const BatchJournal& journal);
    std::size_t runningCount();

    std::span<const BatchFileRecord> files_;
    unsigned jobs_;
    LinkTable& table_;
    OutputNames& names_;
    Conversion convert_;
    std::deque<Copy> copies_; ///< in the order of their runs
    bool canFork_ = true;
    /// What each drawing changed that another may have read, for as long as a copy may need to know.
    std::map<std::size_t, Keys> written_;
};

} // namespace sheetwright
