#include "module/host/batch/parallel/AheadOfTurn.h"

#include "module/conversion/batch/BatchJournal.h"
#include "module/conversion/batch/CombinedDocument.h"
#include "module/host/batch/RunningBatch.h"
#include "module/host/batch/parallel/Records.h"
#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/FoliumTables.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Limits.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/files/Files.h"
#include "runtime/system/files/OutputFile.h"
#include "runtime/system/files/Path.h"
#include "runtime/system/process/Termination.h"

#include <algorithm>
#include <system_error>
#include <thread>

namespace sheetwright {
namespace {

using namespace std::chrono_literals;

/// Short beside the conversion of the smallest drawing, so that no core waits long for its next one.
constexpr auto kTurnPollInterval = 200us;
/// After a cancel, for the drawings that are being converted, so that what is finished is kept.
constexpr auto kMomentToFinish = 1s;

// Keys of the three kinds of shared state, which never meet.
constexpr char16_t kNameKey = u'N';
constexpr char16_t kDrawingKey = u'D';
constexpr char16_t kEmbeddedNameKey = u'E';

enum class Access { Read, Written };

/// Like a claim, an embedding may have changed any name that it looked at. It also gives its drawing's
/// output a place in the combined document, which a link to the drawing reads.
void insertKeysOf(const BatchJournal::Embedding& embedded, Access access,
                  std::set<std::u16string, LessIgnoringCase>& keys) {
    for (const std::u16string& name : embedded.namesSeen)
        keys.insert(kEmbeddedNameKey + name);
    if (access == Access::Written)
        keys.insert(kDrawingKey + PathCanonicalizeW(embedded.drawingPath));
}

std::set<std::u16string, LessIgnoringCase> keysOf(const BatchJournal& journal, Access access) {
    std::set<std::u16string, LessIgnoringCase> keys;
    for (const BatchJournal::Entry& entry : journal.entries) {
        // A name that a claim looked at may have been changed by it.
        if (const auto* claim = std::get_if<BatchJournal::Claim>(&entry))
            for (const std::u16string& name : claim->namesSeen)
                keys.insert(kNameKey + name);
        else if (const auto* lookup = std::get_if<BatchJournal::Lookup>(&entry);
                 lookup && access == Access::Read)
            keys.insert(kDrawingKey + lookup->source);
        else if (const auto* added = std::get_if<BatchJournal::Registration>(&entry);
                 added && access == Access::Written)
            keys.insert(kDrawingKey + PathCanonicalizeW(added->source));
        else if (const auto* embedded = std::get_if<BatchJournal::Embedding>(&entry))
            insertKeysOf(*embedded, access, keys);
    }
    return keys;
}

void removeOutputs(const std::vector<KeptOutput>& outputs) {
    for (const KeptOutput& output : outputs)
        removeFile(NativePath(output.partialPath));
}

/// The PDFs that a copy kept for the batch to embed, once they are embedded or not wanted.
void removeKeptPdfs(const BatchJournal& journal) {
    for (const BatchJournal::Entry& entry : journal.entries)
        if (const auto* embedded = std::get_if<BatchJournal::Embedding>(&entry))
            removeFile(NativePath(embedded->pdfPath));
}

/// Removes every trace of a copy that is not taken over.
void discard(const RecordsRead& read) {
    removeOutputs(read.keptOutputs);
    if (read.ahead)
        removeKeptPdfs(read.ahead->journal);
}

/// False, with what is left removed, when one cannot be put in place.
bool placeOutputs(const std::vector<KeptOutput>& outputs) {
    for (auto output = outputs.begin(); output != outputs.end(); ++output) {
        try {
            placeHandedOverFile(output->partialPath, output->destination);
        } catch (const FileError&) {
            removeOutputs({output, outputs.end()});
            return false;
        }
    }
    return true;
}

} // namespace

AheadOfTurn::AheadOfTurn(std::span<const BatchFileRecord> files, unsigned jobs, LinkTable& table,
                         OutputNames& names, Conversion convert)
    : files_(files), jobs_(jobs), table_(table), names_(names), convert_(std::move(convert)) {
    // The copies share the temporary folder, which must be the parent's.
    privateFolder();
}

AheadOfTurn::~AheadOfTurn() {
    for (Copy& copy : copies_) {
        copy.process.kill();
        discard(copy.read ? *copy.read : readRecords(copy.records.path()));
    }
}

bool AheadOfTurn::takeTurn(std::size_t index) {
    startCopies(index);
    const bool hasCopy = !copies_.empty() && copies_.front().index == index;
    while (hasCopy && !copies_.front().process.ending() && !isCancelRequested()) {
        const std::size_t running = runningCount();
        startCopies(index);
        if (runningCount() == running)
            std::this_thread::sleep_for(kTurnPollInterval);
    }
    if (isCancelRequested())
        return takeFinished(index);
    if (!hasCopy)
        return convertHere(index);
    Copy copy = std::move(copies_.front());
    copies_.pop_front();
    const std::optional<AheadResult> result = resultOf(copy);
    return result ? takeOver(index, *result) : convertHere(index);
}

bool AheadOfTurn::isFinished(std::size_t index) {
    if (copies_.empty() || copies_.front().index != index)
        return false;
    Copy& copy = copies_.front();
    const std::optional<ProcessResult> ending = copy.process.ending();
    if (!ending || !ending->succeeded())
        return false;
    if (!copy.read)
        copy.read = readRecords(copy.records.path());
    return copy.read->ahead && copy.read->ahead->converted;
}

bool AheadOfTurn::takeFinished(std::size_t index) {
    letCopiesFinish();
    if (!isFinished(index))
        return false;
    Copy copy = std::move(copies_.front());
    copies_.pop_front();
    const std::optional<AheadResult> result = resultOf(copy);
    return result && takeOver(index, *result);
}

// Its moment is short, since the user has asked to stop; a second Ctrl-C ends the batch at once.
void AheadOfTurn::letCopiesFinish() {
    const auto end = std::chrono::steady_clock::now() + kMomentToFinish;
    while (runningCount() > 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(kTurnPollInterval);
    for (Copy& copy : copies_)
        copy.process.kill();
}

bool AheadOfTurn::takeOver(std::size_t index, const AheadResult& result) {
    for (const HeldLine& line : result.lines)
        printHeldLine(line);
    const bool replayed = replay(result.journal);
    removeKeptPdfs(result.journal);
    noteWrites(index, result.journal);
    return result.converted && replayed;
}

/// False, with the reason logged, when a PDF that the copy kept cannot go into the combined document.
bool AheadOfTurn::replay(const BatchJournal& journal) {
    try {
        if (InFoliumFrame([&] { ReplayBatchJournal(journal, table_, names_); }))
            return true;
        LogBatchFailure(FoliumCore.errorMessage());
    } catch (const FileError& error) {
        LogBatchFailure(error.what());
    }
    return false;
}

// The batch converts the first drawing itself, so that what any conversion sets up once, such as the fonts,
// is there in every copy.
void AheadOfTurn::startCopies(std::size_t turn) {
    if (turn == 0)
        return;
    nextToStart_ = std::max(nextToStart_, turn);
    const std::size_t lead = std::size_t{jobs_} * limits::kBatchLeadPerJob;
    while (canFork_ && !isCancelRequested() && runningCount() < jobs_ && nextToStart_ < files_.size() &&
           nextToStart_ < turn + lead) {
        const std::size_t index = nextToStart_;
        TempFile records(u"ahead", u".records");
        const std::u16string path = records.path();
        try {
            ForkedProcess process([this, index, &path] { return convertAhead(index, path); });
            copies_.push_back({index, turn, std::move(records), std::move(process)});
        } catch (const std::system_error& error) {
            // The batch goes on with the copies that it has, and then alone.
            canFork_ = false;
            warnOnce(std::string("drawings are converted one after another: ") + error.what());
            return;
        }
        ++nextToStart_;
    }
}

int AheadOfTurn::convertAhead(std::size_t index, const std::u16string& recordsPath) const {
    const BatchFileRecord& file = files_[index];
    const RecordWriter records(recordsPath);
    const CommitsHandedOver handOver([&](const std::string& partialPath, const std::string& destination) {
        records.write(KeptOutput{partialPath, destination});
    });
    PrintingHeldBack printing;
    AheadResult result;
    {
        const ScopedValue deferred(EmbeddingDeferred, true);
        const ScopedValue journal(BatchStateJournal, &result.journal);
        const ScopedValue current(BatchData, &file);
        setWarningSubject(NativePath(file.path).str());
        result.converted = convert_(file);
        flushWarnings();
    }
    result.lines = printing.take();
    records.write(result);
    return 0;
}

/// Nothing when the batch must convert the drawing itself, with no trace of the copy left.
std::optional<AheadResult> AheadOfTurn::resultOf(Copy& copy) const {
    RecordsRead read = copy.read ? std::move(*copy.read) : readRecords(copy.records.path());
    const ProcessResult ending = *copy.process.ending();
    if (!ending.succeeded() || !read.ahead) {
        discard(read);
        warn("the process that converted it ahead of its turn " +
             (ending.succeeded() ? std::string("left no result") : ending.message) +
             ", so it was converted again");
        return std::nullopt;
    }
    if (isStale(copy, read.ahead->journal) || !placeOutputs(read.keptOutputs)) {
        discard(read);
        return std::nullopt;
    }
    return std::move(read.ahead);
}

bool AheadOfTurn::isStale(const Copy& copy, const BatchJournal& journal) const {
    const Keys read = keysOf(journal, Access::Read);
    for (auto written = written_.lower_bound(copy.startedAt); written != written_.end(); ++written)
        if (std::ranges::any_of(read,
                                [&](const std::u16string& key) { return written->second.contains(key); }))
            return true;
    return false;
}

bool AheadOfTurn::convertHere(std::size_t index) {
    BatchJournal journal;
    bool converted = false;
    {
        const ScopedValue noted(BatchStateJournal, &journal);
        converted = convert_(files_[index]);
    }
    noteWrites(index, journal);
    return converted;
}

void AheadOfTurn::noteWrites(std::size_t index, const BatchJournal& journal) {
    written_[index] = keysOf(journal, Access::Written);
    // No copy that is still to be taken over started before the oldest that is.
    const std::size_t oldestStart = copies_.empty() ? index + 1 : copies_.front().startedAt;
    written_.erase(written_.begin(), written_.lower_bound(oldestStart));
}

std::size_t AheadOfTurn::runningCount() {
    return static_cast<std::size_t>(
        std::ranges::count_if(copies_, [](Copy& copy) { return !copy.process.ending(); }));
}

} // namespace sheetwright
