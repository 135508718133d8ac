#include "runtime/cad/dxf/tags/RecordScanner.h"

#include "runtime/cad/dxf/ReadError.h"

#include <algorithm>
#include <limits>
#include <span>
#include <unordered_set>
#include <utility>

namespace sheetwright::dxf {
namespace {

constexpr int kHardOwnerHandle = 360;
constexpr int kVariableName = 9;
constexpr int kSectionName = 2;
/// The first batch is scanned before anything is handed to other threads, so it is kept short.
constexpr std::size_t kFirstBatchSize = 4'096;
/// Small enough that a piece seldom fills a batch, and that those in flight take little memory; enough of
/// them in flight for the workers to scan and read them side by side.
constexpr std::size_t kPieceSize = std::size_t{256} << 10;
constexpr std::size_t kPiecesAhead = 8;
constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();

// The reading thread compares the type of every record with a few names. A type that is one of the usual ones
// is given in the spelling here, which stays in that thread's cache, rather than in the bytes of the file,
// which only the scanning thread has read.
std::string_view usualSpelling(std::string_view type) {
    static const std::unordered_set<std::string_view> usual = {
        "3DFACE",       "3DSOLID",  "ACAD_TABLE", "ARC",        "ATTDEF",  "ATTRIB", "BLOCK",
        "BLOCK_RECORD", "CIRCLE",   "DIMENSION",  "DICTIONARY", "ELLIPSE", "ENDBLK", "ENDSEC",
        "ENDTAB",       "EOF",      "HATCH",      "IMAGE",      "INSERT",  "LAYER",  "LAYOUT",
        "LEADER",       "LINE",     "LTYPE",      "LWPOLYLINE", "MLEADER", "MTEXT",  "MULTILEADER",
        "POINT",        "POLYLINE", "RAY",        "SECTION",    "SEQEND",  "SHAPE",  "SOLID",
        "SPLINE",       "STYLE",    "TABLE",      "TEXT",       "TRACE",   "VERTEX", "VIEWPORT",
        "WIPEOUT",      "XLINE",    "XRECORD",
    };
    const auto found = usual.find(type);
    return found == usual.end() ? type : *found;
}

} // namespace

RecordScanner::RecordScanner(std::string_view bytes, std::string fileName, Places places)
    : inOrder_{.scanner = TagScanner(bytes, std::move(fileName), places)} {
    TagScanner& scanner = inOrder_.scanner;
    Tag tag;
    do {
        if (!scanner.next(tag))
            scanner.fail("the file holds no drawing", scanner.place());
    } while (tag.code == group::kComment);
    // Some producers leave out the start of the header section.
    beginsWithVariables_ = tag.code == kVariableName;
    if (beginsWithVariables_)
        inOrder_.leadingVariable = tag;
    else if (tag.code != group::kRecordType)
        scanner.fail("the file is not DXF", scanner.place());
    inOrder_.nextType = beginsWithVariables_ ? "SECTION" : tag.keyword();
    scanBatch(inOrder_, coming_, kNowhere, kFirstBatchSize);
    // With no thread beside it, the scan in order would scan the pieces itself, twice where guesses fail.
    const bool scansAside = scanner.isText() && WorkerPool::shared().worksBeside();
    nextPieceFrom_ = scansAside ? scanner.place().offset + kPieceSize : kNowhere;
}

const Record* RecordScanner::next() {
    while (index_ == current_.entries.size()) {
        if (current_.error)
            std::rethrow_exception(current_.error);
        if (current_.isLast) {
            place_ = current_.end;
            return nullptr;
        }
        takeNextBatch();
    }
    place_ = current_.entries[index_].place;
    place_.line += current_.linesBefore;
    return &current_.records[index_++];
}

void RecordScanner::takeNextBatch() {
    if (scan_.valid())
        scan_.get();
    std::swap(current_, coming_);
    index_ = 0;
    if (current_.isLast)
        return;
    Foresee foresee = prepareForesight_ ? prepareForesight_() : Foresee();
    const std::unique_ptr<Piece> piece = pieceThatFollows();
    keepPiecesAhead(foresee);
    if (piece) {
        takePiece(*piece);
        if (foresee && !coming_.foresight)
            scan_ = WorkerPool::shared().runFirst(
                [this, foresee = std::move(foresee)] { foreseeFrom(coming_, 0, foresee); });
        return;
    }
    const std::size_t stopAt = pieces_.empty() ? kNowhere : pieces_.front()->start;
    scan_ = WorkerPool::shared().runFirst([this, foresee = std::move(foresee), stopAt] {
        scanBatch(inOrder_, coming_, stopAt);
        foreseeFrom(coming_, 0, foresee);
    });
}

// Each piece is started once the start of the next is guessed, since it ends there. Its records are foreseen
// as soon as they are scanned, with what is known now, so that the work on several batches goes on at once.
void RecordScanner::keepPiecesAhead(const Foresee& foresee) {
    const auto isStarted = [](const std::unique_ptr<Piece>& piece) { return piece->job.valid(); };
    const auto start = [&foresee](Piece& piece, std::size_t stopAt) {
        piece.job = WorkerPool::shared().run([&piece, stopAt, foresee] {
            scanBatch(piece.scan, piece.batch, stopAt);
            if (!piece.batch.error)
                foreseeFrom(piece.batch, 0, foresee);
        });
    };
    while (nextPieceFrom_ != kNowhere &&
           std::cmp_less(std::ranges::count_if(pieces_, isStarted), kPiecesAhead)) {
        Scan scan{.scanner = inOrder_.scanner.partFrom(nextPieceFrom_), .isPiece = true};
        nextPieceFrom_ += kPieceSize;
        scan.nextType = scan.scanner.skipToRecord();
        if (!scan.nextType) {
            nextPieceFrom_ = kNowhere;
            break;
        }
        const FilePlace place = scan.scanner.place();
        if (!pieces_.empty() && place.offset <= pieces_.back()->start)
            continue;
        if (!pieces_.empty())
            start(*pieces_.back(), place.offset);
        const std::string_view type = *scan.nextType;
        pieces_.push_back(std::make_unique<Piece>(place.offset, place.line, type, std::move(scan)));
        if (!spareBatches_.empty()) {
            pieces_.back()->batch = std::move(spareBatches_.back());
            spareBatches_.pop_back();
        }
    }
    if (nextPieceFrom_ == kNowhere && !pieces_.empty() && !isStarted(pieces_.back()))
        start(*pieces_.back(), kNowhere);
}

// Pieces that the scan in order has passed, or whose guess proved wrong, are thrown away.
std::unique_ptr<RecordScanner::Piece> RecordScanner::pieceThatFollows() {
    const std::size_t reached = inOrder_.scanner.place().offset;
    while (!pieces_.empty() && pieces_.front()->start <= reached) {
        std::unique_ptr<Piece> piece = std::move(pieces_.front());
        pieces_.pop_front();
        if (piece->start != reached || !piece->job.valid())
            continue;
        piece->job.get();
        const Batch& batch = piece->batch;
        if (!batch.error && !batch.endsWithinRecord && piece->type == *inOrder_.nextType)
            return piece;
    }
    return nullptr;
}

// The piece began where the scan in order stands now, so it is what that scan would have made from here.
void RecordScanner::takePiece(Piece& piece) {
    const std::size_t linesBefore = inOrder_.scanner.place().line - piece.startLine;
    piece.scan.scanner.countLinesBefore(linesBefore);
    inOrder_.scanner = piece.scan.scanner;
    inOrder_.nextType = piece.scan.nextType;
    if (piece.scan.hasMetSection)
        inOrder_.section = piece.scan.section;
    piece.batch.linesBefore = linesBefore;
    piece.batch.end.line += linesBefore;
    std::swap(coming_, piece.batch);
    // One that an earlier and larger batch made large would hold memory for nothing.
    const bool isOfPieceSize = piece.batch.tags.capacity() <= 2 * coming_.tags.size();
    if (isOfPieceSize && spareBatches_.size() < kPiecesAhead)
        spareBatches_.push_back(std::move(piece.batch));
}

void RecordScanner::foresee(std::function<Foresee()> prepare) {
    prepareForesight_ = std::move(prepare);
    if (prepareForesight_) {
        foreseeFrom(current_, std::min(index_ - (index_ > 0), current_.records.size()), prepareForesight_());
        return;
    }
    if (scan_.valid())
        scan_.get();
    coming_.foresight.reset();
    current_.foresight.reset();
    for (const std::unique_ptr<Piece>& piece : pieces_) {
        piece->job.wait();
        piece->batch.foresight.reset();
    }
    for (Batch& batch : spareBatches_)
        batch.foresight.reset();
}

void RecordScanner::foreseeFrom(Batch& batch, std::size_t first, const Foresee& foresee) {
    batch.foresight.reset();
    batch.foreseenFrom = first;
    try {
        if (foresee)
            batch.foresight = foresee(std::span(batch.records).subspan(first));
    } catch (...) {
        // Then the records are only read in their turn.
    }
}

void RecordScanner::scanBatch(Scan& scan, Batch& batch, std::size_t stopAt, std::size_t most) {
    // What was worked out for the batch before is no longer wanted, and may still be worked on. Letting it go
    // here spares the reading thread the wait.
    batch.foresight.reset();
    batch.tags.clear();
    batch.entries.clear();
    batch.endsWithinRecord = false;
    batch.linesBefore = 0;
    try {
        while (scan.nextType && scan.scanner.place().offset < stopAt &&
               batch.tags.size() + batch.entries.size() < most)
            scanRecord(scan, batch);
    } catch (...) {
        batch.error = std::current_exception();
    }
    batch.isLast = !scan.nextType;
    batch.end = scan.scanner.place();
    gatherRecords(batch);
}

void RecordScanner::gatherRecords(Batch& batch) {
    batch.records.clear();
    const Tag* const tags = batch.tags.data();
    for (const Entry& entry : batch.entries)
        batch.records.push_back({{tags + entry.begin, tags + entry.extendedData},
                                 entry.type,
                                 entry.extensionDictionary,
                                 {tags + entry.extendedData, tags + entry.end},
                                 entry.hasBadNumber});
}

void RecordScanner::scanRecord(Scan& scan, Batch& batch) {
    Entry entry{.type = *std::exchange(scan.nextType, std::nullopt),
                .begin = batch.tags.size(),
                .place = scan.scanner.place()};
    if (scan.leadingVariable) {
        batch.tags.emplace_back(Tag{.code = kSectionName}).setRaw("HEADER");
        batch.tags.push_back(*std::exchange(scan.leadingVariable, std::nullopt));
    }
    // Whatever follows the end marker is not part of the drawing.
    bool isWhole = true;
    try {
        isWhole = entry.type == "EOF" || gatherTags(scan, batch, entry) || entry.type == "ENDSEC";
    } catch (const ReadError&) {
        if (!scan.scanner.isText() || scan.isPiece)
            throw;
        batch.tags.resize(entry.begin);
        passOverDamage(scan, entry);
        return;
    }
    if (!isWhole) {
        batch.endsWithinRecord = true;
        return;
    }
    entry.end = batch.tags.size();
    noteSection(scan, batch, entry);
    const Tag* const tags = batch.tags.data();
    entry.extendedData = static_cast<std::size_t>(
        Groups(tags + entry.begin, tags + entry.end).from(group::kApplicationName).begin() - tags);
    batch.entries.push_back(entry);
}

void RecordScanner::noteSection(Scan& scan, const Batch& batch, const Entry& entry) {
    if (entry.type == "ENDSEC")
        scan.section = {};
    if (entry.type != "SECTION") {
        scan.hasMetSection |= entry.type == "ENDSEC";
        return;
    }
    scan.hasMetSection = true;
    const auto tags = std::span(batch.tags).subspan(entry.begin, entry.end - entry.begin);
    const auto name = std::ranges::find(tags, kSectionName, &Tag::code);
    scan.section = name == tags.end() ? std::string_view() : name->keyword();
}

void RecordScanner::passOverDamage(Scan& scan, const Entry& entry) {
    if (scan.section == "ENTITIES") {
        scan.damageThatEnded = {entry.type, entry.place};
        return;
    }
    scan.nextType = scan.scanner.skipToRecord();
    // From the damaged record's group 0 to the next record's.
    const std::size_t lines = scan.scanner.place().line - entry.place.line + (scan.nextType ? 0 : 2);
    const auto same = std::ranges::find_if(scan.skipped, [&](const SkippedRecords& records) {
        return records.kind == entry.type && records.section == scan.section;
    });
    SkippedRecords& records =
        same != scan.skipped.end() ? *same : scan.skipped.emplace_back(entry.type, scan.section);
    ++records.count;
    records.lines += lines;
}

// False when the file ends before the next record starts.
bool RecordScanner::gatherTags(Scan& scan, Batch& batch, Entry& entry) {
    std::string_view applicationGroup;
    bool isPastHeading = false; // beyond a subclass marker, group 102 is ordinary data
    // Tags are scanned straight into the batch, and the few that do not belong there are taken out again.
    std::vector<Tag>& tags = batch.tags;
    while (scan.scanner.next(tags.emplace_back()) && tags.back().code != group::kRecordType) {
        const Tag& tag = tags.back();
        entry.hasBadNumber |= tag.isBadNumber;
        isPastHeading |= tag.code == group::kSubclass;
        const bool isBracket = !isPastHeading && tag.code == group::kApplicationGroup;
        const bool isInGroup = !isPastHeading && !applicationGroup.empty();
        if (isBracket)
            applicationGroup = tag.keyword().starts_with('{') ? tag.keyword() : std::string_view();
        else if (isInGroup && tag.code == kHardOwnerHandle && applicationGroup == "{ACAD_XDICTIONARY")
            entry.extensionDictionary = tag.handle();
        if (isBracket || isInGroup || tag.code == group::kComment)
            tags.pop_back();
    }
    // A tag that the end of the file cuts short has no value.
    if (tags.back().code == group::kRecordType && tags.back().rawStart)
        scan.nextType = usualSpelling(tags.back().keyword());
    tags.pop_back();
    return scan.nextType.has_value();
}

} // namespace sheetwright::dxf
