// Gathers tags into records. It does so in batches, and scans the next on another thread while one is being
// read; further parts of a text file are scanned on yet other threads, each from a guess at where a record
// starts, and taken in their turn where the guess proves right. Once a batch is scanned, work may also start
// on its records ahead of their reading.
#pragma once

#include "runtime/cad/dxf/tags/Record.h"
#include "runtime/cad/dxf/tags/TagScanner.h"
#include "runtime/system/process/WorkerPool.h"

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>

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

/// What is worked out from the records of one batch beside their reading. It lives as long as the batch.
class BatchForesight {
public:
    virtual ~BatchForesight() = default;
};

/// Runs over the records of a batch once they are scanned, on the scanning thread. It may hand work to the
/// pool, but not wait for it.
using Foresee = std::function<std::unique_ptr<BatchForesight>(std::span<const Record> records)>;

class RecordScanner {
public:
    using Places = TagScanner::Places;

    RecordScanner(std::string_view bytes, std::string fileName, Places places = Places::Named);

    /// The next record; null at the end of the bytes. A record that the end of the file cuts short is not
    /// given.
    const Record* next();

    bool hasByteOrderMark() const { return inOrder_.scanner.hasByteOrderMark(); }
    /// What damage cost; to be asked once `next` has given null.
    const std::vector<SkippedRecords>& skippedRecords() const { return inOrder_.skipped; }
    const std::optional<DamageThatEnded>& damageThatEnded() const { return inOrder_.damageThatEnded; }

    /// Whether header variables came before any section. They are then given as a header section's start.
    bool beginsWithVariables() const { return beginsWithVariables_; }
    /// Whether the end of the bytes cut a record short, once `next` has given null.
    bool endsWithinRecord() const { return current_.endsWithinRecord; }
    /// How far the records given so far reach.
    const FilePlace& place() const { return place_; }
    /// Throws a ReadError that names the file and that place.
    [[noreturn]] void fail(std::string_view problem) const { inOrder_.scanner.fail(problem, place_); }

    /// `prepare` is asked, on this thread, as the batch before each further one is taken up, so that what it
    /// gives may hold what is known by then. What it gives at once is run here over the rest of the batch in
    /// hand, from the last record given. Null stops all that, and waits for the work under way.
    void foresee(std::function<Foresee()> prepare);
    /// What was worked out for the batch of the last record given; null if nothing was.
    BatchForesight* foresight() const { return current_.foresight.get(); }
    /// The place of the last record given among the records that the foresight was worked out from.
    std::size_t indexInForesight() const { return index_ - 1 - current_.foreseenFrom; }

private:
    static constexpr std::size_t kBatchSize = 64'000;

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
        std::vector<Record> records; ///< One for each entry, made once the tags stay where they are.
        bool isLast = false;
        bool endsWithinRecord = false;
        FilePlace end;
        /// To be added to the lines of its entries' places: a piece counts them from its own start.
        std::size_t linesBefore = 0;
        std::exception_ptr error; ///< To be thrown when the records before it have been read.
        /// The index of the first record that the foresight was worked out from.
        std::size_t foreseenFrom = 0;
        std::unique_ptr<BatchForesight> foresight; ///< Last, since its work may use the rest.
    };

    /// Where a scan stands between two records, and what it met on its way.
    struct Scan {
        TagScanner scanner;
        std::optional<std::string_view> nextType;
        std::optional<Tag> leadingVariable;
        std::string_view section;
        bool hasMetSection = false;
        /// A piece is scanned ahead of its turn, from a guess at where a record starts. Damage spoils it,
        /// since how that is dealt with depends on what came before.
        bool isPiece = false;
        std::vector<SkippedRecords> skipped;
        std::optional<DamageThatEnded> damageThatEnded;
    };

    /// A part of a text file, scanned on its own while the batches before it are scanned and read. It is
    /// taken as the next batch when the scan in order reaches its start, and thrown away otherwise.
    struct Piece {
        std::size_t start = 0;     ///< Just past its first record's type.
        std::size_t startLine = 0; ///< Counted from the piece's first line.
        std::string_view type;     ///< Of its first record.
        Scan scan;
        Batch batch;
        Job<void> job; ///< Last, so that it is waited for before the others go.
    };

    void takeNextBatch();
    void keepPiecesAhead(const Foresee& foresee);
    std::unique_ptr<Piece> pieceThatFollows();
    void takePiece(Piece& piece);
    /// Up to `stopAt` in the file, and to `most` tags and records in the batch.
    static void scanBatch(Scan& scan, Batch& batch, std::size_t stopAt, std::size_t most = kBatchSize);
    static void gatherRecords(Batch& batch);
    static void foreseeFrom(Batch& batch, std::size_t first, const Foresee& foresee);
    static void scanRecord(Scan& scan, Batch& batch);
    static bool gatherTags(Scan& scan, Batch& batch, Entry& entry);
    static void noteSection(Scan& scan, const Batch& batch, const Entry& entry);
    static void passOverDamage(Scan& scan, const Entry& entry);

    // While a scan is under way, only its thread changes these.
    Scan inOrder_;
    Batch coming_;

    // A cache line of their own spares the two threads a fight over one.
    alignas(64) Batch current_;
    std::size_t index_ = 0;
    FilePlace place_;
    bool beginsWithVariables_ = false;
    std::function<Foresee()> prepareForesight_;
    std::deque<std::unique_ptr<Piece>> pieces_; ///< In the order of the file.
    /// Batches read before, whose memory further pieces reuse instead of the system's fresh pages.
    std::vector<Batch> spareBatches_;
    std::size_t nextPieceFrom_ = 0; ///< Where the guess at the next piece's start begins.
    Job<void> scan_;                ///< Last, so that it is waited for before the others go.
};

} // namespace sheetwright::dxf
