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

/// Removes every trace of a drawing that is not taken over.
void discard(const AheadResult& result) {
    removeOutputs(result.keptOutputs);
    removeKeptPdfs(result.journal);
}

/// The same for the drawings of a copy from `first` on, and for the one that it did not finish.
void discardFrom(const RecordsRead& read, std::size_t first) {
    for (std::size_t index = first; index < read.ahead.size(); ++index)
        discard(read.ahead[index]);
    removeOutputs(read.keptOutputs);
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
        discardFrom(readRecords(copy.records.path()), copy.taken);
    }
}

bool AheadOfTurn::takeTurn(std::size_t index) {
    startCopies(index);
    while (copyFor(index) && !isTold(*copyFor(index), index) && !isCancelRequested()) {
        const std::size_t running = runningCount();
        startCopies(index);
        if (runningCount() == running)
            std::this_thread::sleep_for(kTurnPollInterval);
    }
    if (isCancelRequested())
        return takeFinished(index);
    Copy* const copy = copyFor(index);
    if (!copy)
        return convertHere(index);
    const std::optional<AheadResult> result = resultOf(*copy, index);
    return result ? takeOver(index, *result) : convertHere(index);
}

bool AheadOfTurn::isFinished(std::size_t index) {
    Copy* const copy = copyFor(index);
    if (!copy)
        return false;
    readOn(*copy);
    const std::size_t place = index - copy->first;
    return place < copy->read.ahead.size() && copy->read.ahead[place].converted;
}

/// The copy whose run holds the drawing at `index`, the next in turn.
AheadOfTurn::Copy* AheadOfTurn::copyFor(std::size_t index) {
    if (copies_.empty() || copies_.front().first + copies_.front().taken != index)
        return nullptr;
    return &copies_.front();
}

/// Whether the copy has told all that it will of the drawing at `index`. Of the last of its run, that is once
/// it has ended, so that no copy is left to be stopped.
bool AheadOfTurn::isTold(Copy& copy, std::size_t index) {
    const auto told = [&] {
        return copy.hasEnded || (index - copy.first < copy.read.ahead.size() && index + 1 < copy.end);
    };
    if (!told())
        readOn(copy);
    return told();
}

void AheadOfTurn::readOn(Copy& copy) {
    if (copy.hasEnded)
        return;
    // Asked first, so that what it wrote before it ended is read.
    copy.hasEnded = copy.process.ending().has_value();
    copy.read = readRecords(copy.records.path());
}

bool AheadOfTurn::takeFinished(std::size_t index) {
    letCopiesFinish();
    if (!isFinished(index))
        return false;
    const std::optional<AheadResult> result = resultOf(*copyFor(index), index);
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
    while (canFork_ && !isCancelRequested() && runningCount() < jobs_) {
        const std::optional<Run> run = nextRun(turn);
        if (!run || !startCopy(*run, turn))
            return;
    }
}

// A run follows those of the copies, or fills the place before the first that a copy left when the batch
// converted one of its drawings itself. It is short enough for the copies to share what remains, and to stay
// within the lead.
std::optional<AheadOfTurn::Run> AheadOfTurn::nextRun(std::size_t turn) const {
    std::size_t first = turn;
    auto next = copies_.begin();
    for (; next != copies_.end() && next->first <= first; ++next)
        first = std::max(first, next->end);
    const bool atFront = next == copies_.begin();
    const std::size_t lead = std::size_t{jobs_} * limits::kBatchLeadPerJob;
    if (first >= files_.size() || first >= turn + lead || !(atFront || next == copies_.end()))
        return std::nullopt;
    const std::size_t length =
        std::clamp<std::size_t>((files_.size() - first) / jobs_, 1, limits::kBatchLeadPerJob);
    const std::size_t end = next == copies_.end() ? files_.size() : next->first;
    return Run{first, std::min(first + length, end), atFront};
}

/// False when no process could be made.
bool AheadOfTurn::startCopy(const Run& run, std::size_t turn) {
    TempFile records(u"ahead", u".records");
    const std::u16string path = records.path();
    try {
        ForkedProcess process([this, run, &path] { return convertAhead(run.first, run.end, path); });
        Copy copy{run.first, run.end, turn, std::move(records), std::move(process)};
        if (run.atFront)
            copies_.push_front(std::move(copy));
        else
            copies_.push_back(std::move(copy));
        return true;
    } catch (const std::system_error& error) {
        // The batch goes on with the copies that it has, and then alone.
        canFork_ = false;
        warnOnce(std::string("drawings are converted one after another: ") + error.what());
        return false;
    }
}

int AheadOfTurn::convertAhead(std::size_t first, std::size_t end, const std::u16string& recordsPath) const {
    const RecordWriter records(recordsPath);
    const CommitsHandedOver handOver([&](const std::string& partialPath, const std::string& destination) {
        records.write(KeptOutput{partialPath, destination});
    });
    for (std::size_t index = first; index < end && !isCancelRequested(); ++index)
        convertOneAhead(index, records);
    return 0;
}

void AheadOfTurn::convertOneAhead(std::size_t index, const RecordWriter& records) const {
    const BatchFileRecord& file = files_[index];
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
}

/// Nothing when the batch must convert the drawing itself, with no trace of the copy's work left from it on.
std::optional<AheadResult> AheadOfTurn::resultOf(Copy& copy, std::size_t index) {
    const std::size_t place = index - copy.first;
    if (place >= copy.read.ahead.size()) {
        const ProcessResult ending = *copy.process.ending();
        dropFirstCopy();
        warn("the process that converted it ahead of its turn " +
             (ending.succeeded() ? std::string("left no result") : ending.message) +
             ", so it was converted again");
        return std::nullopt;
    }
    AheadResult result = std::move(copy.read.ahead[place]);
    copy.taken = place + 1;
    // The rest of the run followed the drawing as the copy had it, not as the batch will.
    if (isStale(copy, result.journal) || !placeOutputs(result.keptOutputs)) {
        discard(result);
        dropFirstCopy();
        return std::nullopt;
    }
    if (copy.first + copy.taken == copy.end)
        copies_.pop_front();
    return result;
}

/// Stops the copy whose run holds the drawing in turn, and removes what it did beyond that drawing.
void AheadOfTurn::dropFirstCopy() {
    Copy& copy = copies_.front();
    copy.process.kill();
    discardFrom(readRecords(copy.records.path()), copy.taken);
    copies_.pop_front();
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
    const std::size_t oldestStart =
        copies_.empty() ? index + 1 : std::ranges::min_element(copies_, {}, &Copy::startedAt)->startedAt;
    written_.erase(written_.begin(), written_.lower_bound(oldestStart));
}

std::size_t AheadOfTurn::runningCount() {
    return static_cast<std::size_t>(
        std::ranges::count_if(copies_, [](Copy& copy) { return !copy.process.ending(); }));
}

} // namespace sheetwright
