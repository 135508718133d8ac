// Gathers tags into records. It does so in batches, and scans the next on another thread while one is being
// read.
#pragma once

#include "runtime/cad/dxf/tags/Record.h"
#include "runtime/cad/dxf/tags/TagScanner.h"
#include "runtime/system/process/WorkerPool.h"

#include <exception>
#include <optional>

namespace sheetwright::dxf {

class RecordScanner {
public:
    RecordScanner(std::string_view bytes, std::string fileName);

    /// The next record; null at the end of the bytes. A record that the end of the file cuts short is not
    /// given.
    const Record* next();

    bool hasByteOrderMark() const { return scanner_.hasByteOrderMark(); }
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
        FilePlace end;
        std::exception_ptr error; ///< To be thrown when the records before it have been read.
    };

    void takeNextBatch();
    void scanBatch();
    void scanRecord();
    bool gatherTags(Entry& entry);

    // While a scan is under way, only its thread changes these.
    TagScanner scanner_;
    std::optional<std::string_view> nextType_;
    Batch coming_;

    // A cache line of their own spares the two threads a fight over one.
    alignas(64) Batch current_;
    std::size_t index_ = 0;
    Record record_;
    FilePlace place_;
    Job<void> scan_; ///< Last, so that it is waited for before the others go.
};

} // namespace sheetwright::dxf
