// Gathers tags into records. It does so in batches, and scans the next on another thread while one is being
// read.
#pragma once

#include "runtime/cad/dxf/tags/Record.h"
#include "runtime/cad/dxf/tags/TagScanner.h"
#include "runtime/system/process/WorkerPool.h"

#include <exception>
#include <optional>

namespace sheetwright::dxf {

/// Records of one kind that damage made unreadable, and how many lines were passed over with them.
struct SkippedRecords {
    std::string_view kind;
    std::string_view section;
    std::size_t count = 0;
    std::size_t lines = 0;
};

/// Damage in the entities of a text file ends the reading there, as a cut would: what follows could be read
/// as parts of the wrong entity. Elsewhere a damaged record is passed over to the next one.
struct DamageThatEnded {
    std::string_view kind;
    FilePlace place;
};

class RecordScanner {
public:
    using Places = TagScanner::Places;

    RecordScanner(std::string_view bytes, std::string fileName, Places places = Places::Named);

    /// The next record; null at the end of the bytes. A record that the end of the file cuts short is not
    /// given.
    const Record* next();

    bool hasByteOrderMark() const { return scanner_.hasByteOrderMark(); }
    /// What damage cost; to be asked once `next` has given null.
    const std::vector<SkippedRecords>& skippedRecords() const { return skipped_; }
    const std::optional<DamageThatEnded>& damageThatEnded() const { return damageThatEnded_; }

    /// Whether header variables came before any section. They are then given as a header section's start.
    bool beginsWithVariables() const { return beginsWithVariables_; }
    /// Whether the end of the bytes cut a record short, once `next` has given null.
    bool endsWithinRecord() const { return current_.endsWithinRecord; }
    /// How far the records given so far reach.
    const FilePlace& place() const { return place_; }
    /// Throws a ReadError that names the file and that place.
    [[noreturn]] void fail(std::string_view problem) const { scanner_.fail(problem, place_); }

private:
    struct Entry {
        std::string_view type;
        std::uint64_t extensionDictionary = 0;
        bool hasBadNumber = false;
        std::size_t begin = 0; ///< These three are indices of the batch's tags.
        std::size_t extendedData = 0;
        std::size_t end = 0;
        FilePlace place;
    };

    struct Batch {
        std::vector<Tag> tags;
        std::vector<Entry> entries;
        bool isLast = false;
        bool endsWithinRecord = false;
        FilePlace end;
        std::exception_ptr error; ///< To be thrown when the records before it have been read.
    };

    void takeNextBatch();
    void scanBatch();
    void scanRecord();
    bool gatherTags(Entry& entry);
    void noteSection(const Entry& entry);
    void passOverDamage(const Entry& entry);

    // While a scan is under way, only its thread changes these.
    TagScanner scanner_;
    std::optional<std::string_view> nextType_;
    std::optional<Tag> leadingVariable_;
    bool beginsWithVariables_ = false;
    std::string_view section_;
    std::vector<SkippedRecords> skipped_;
    std::optional<DamageThatEnded> damageThatEnded_;
    Batch coming_;

    // A cache line of their own spares the two threads a fight over one.
    alignas(64) Batch current_;
    std::size_t index_ = 0;
    Record record_;
    FilePlace place_;
    Job<void> scan_; ///< Last, so that it is waited for before the others go.
};

} // namespace sheetwright::dxf
