// Converts the drawings of a batch ahead of their turn, each in a forked copy of the batch, and takes them
// over in batch order. A copy starts from the batch's state as it stands then. It is taken over only if no
// drawing that was taken over after its start changed anything that it read; otherwise, or when the copy
// died, the batch converts the drawing itself. So the outputs, the link table and what is printed are those
// of a batch that converts one drawing after another.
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
        std::size_t index;
        std::size_t startedAt; ///< the drawings before this one were done then
        TempFile records;
        ForkedProcess process;
        std::optional<RecordsRead> read; ///< once it has ended
    };

    void startCopies(std::size_t turn);
    bool takeFinished(std::size_t index);
    void letCopiesFinish();
    bool takeOver(std::size_t index, const AheadResult& result);
    bool replay(const BatchJournal& journal);
    int convertAhead(std::size_t index, const std::u16string& recordsPath) const;
    std::optional<AheadResult> resultOf(Copy& copy) const;
    bool isStale(const Copy& copy, const BatchJournal& journal) const;
    bool convertHere(std::size_t index);
    void noteWrites(std::size_t index, const BatchJournal& journal);
    std::size_t runningCount();

    std::span<const BatchFileRecord> files_;
    unsigned jobs_;
    LinkTable& table_;
    OutputNames& names_;
    Conversion convert_;
    std::deque<Copy> copies_; ///< in batch order
    std::size_t nextToStart_ = 0;
    bool canFork_ = true;
    /// What each drawing changed that another may have read, for as long as a copy may need to know.
    std::map<std::size_t, Keys> written_;
};

} // namespace sheetwright
