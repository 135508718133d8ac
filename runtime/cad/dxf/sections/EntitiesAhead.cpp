#include "runtime/cad/dxf/sections/EntitiesAhead.h"

#include "runtime/cad/database/AcDbEntity.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/process/WorkerPool.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <unordered_set>

namespace sheetwright::dxf {
namespace {

// A record is read ahead only if reading it changes nothing that the reading thread could see, so that
// reading it again in its turn would give the same entity and do nothing more. The view of the context
// refuses every name, handle, put-off step and definition that would change the context, and any look into
// the database's objects, which the reading thread may be changing; a warning is refused as well, since it
// must come in the file's order. An entity is made outside the database, so that making it touches nothing
// shared. The reading thread reads a refused record in its turn, as if none had been read ahead.
//
// These are the kinds whose readers read only their record and what the context answers. What spans
// several records stays with the reading thread: a polyline with its vertices, and the placing of the
// attributes that follow a reference, though each attribute is read ahead on its own. So do the frames of
// blocks and sections, and the kinds that look into other objects or make some: dimensions and tables look
// into blocks, shapes into fonts, proxies make entities of their pictures.
//
// A record of very many groups, such as a hatch of thousands of islands, is read in its turn too: beside the
// others it would gain little, and what reading it takes for a while would stay in the heap of the thread
// that read it, which no later work gives back.
bool isReadAhead(const Record& record) {
    constexpr std::ptrdiff_t kMostGroups = 4096;
    static const std::unordered_set<std::string_view> kinds = {
        "3DFACE", "3DLINE",     "ARC",   "ATTDEF", "ATTRIB", "CIRCLE", "ELLIPSE", "HATCH", "HELIX", "INSERT",
        "LINE",   "LWPOLYLINE", "MTEXT", "POINT",  "RAY",    "SOLID",  "SPLINE",  "TEXT",  "TRACE", "XLINE",
    };
    return record.end() - record.begin() <= kMostGroups && kinds.contains(record.type);
}

// The first part of a batch is small, so that the reading thread soon has it; the later ones grow, so that
// fewer threads at a time take memory from the heap.
constexpr std::size_t kFirstPart = 256;
constexpr std::size_t kLargestPart = 2048;

// Each record of a part is read by whoever claims it first: the worker that reads the part ahead, in order,
// or the reading thread, which reads a record in its turn rather than wait for a worker to take up the part.
// At the start of a file every worker may still be scanning, and the reading thread would otherwise wait for
// the time of a whole scan.
class PartAhead {
public:
    explicit PartAhead(std::span<const Record> records)
        : records_(records), done_(records.size()), isRead_(records.size()) {}

    /// On a worker, with a view of the context as it stood when the batch's scan started.
    void read(const ReadContext& shared) {
        // The reading thread may have read the whole part already, or passed it.
        if (next_ >= records_.size())
            return;
        const WarningsRefused refused;
        ReadContext view = shared;
        isReading_ = true;
        for (std::size_t index = next_++; index < records_.size(); index = next_++) {
            done_[index] = {readAhead(records_[index], view), spaceMarksOf(records_[index])};
            isRead_[index].store(true, std::memory_order_release);
        }
        isReading_ = false;
    }

    /// On the reading thread, in the order of the records; nothing for one that it is to read itself.
    RecordAhead take(std::size_t index) {
        // A record that is read was claimed by a worker. Only for one that is not does the reading thread ask
        // where the claims stand, which a worker changes at every record.
        if (!isRead_[index].load(std::memory_order_acquire)) {
            // Those before it that were never asked for are read in another way, as vertices are.
            for (std::size_t unclaimed = next_.load(); unclaimed <= index;)
                if (next_.compare_exchange_weak(unclaimed, index + 1))
                    return {};
            if (!awaitRead(index))
                return {};
        }
        prefetchEntity(index + kPrefetchDistance);
        return std::move(done_[index]);
    }

    /// Leaves nothing for a worker to claim, and waits for the record that one may be reading, so that the
    /// records may go. A worker that takes the part up later finds nothing to read.
    void close() {
        next_ = records_.size();
        while (isReading_)
            std::this_thread::yield();
    }

    std::size_t size() const { return records_.size(); }

private:
    /// How many records ahead the reading thread asks for the memory of an entity. It is the entity's first
    /// use on that thread, which would otherwise wait for it to come from the worker's cache.
    static constexpr std::size_t kPrefetchDistance = 4;

    void prefetchEntity(std::size_t index) const {
        if (index < records_.size() && isRead_[index].load(std::memory_order_acquire))
            if (const AcDbEntity* entity = done_[index].read.entity.get()) {
                __builtin_prefetch(entity);
                __builtin_prefetch(reinterpret_cast<const char*>(entity) + 64);
            }
    }

    // A worker that has claimed the record is nearly always about to finish it, but one that the system has
    // put aside, or that waits for memory, may keep it for milliseconds.
    bool awaitRead(std::size_t index) const {
        constexpr auto kLongestWait = std::chrono::microseconds(50);
        const auto givenUp = std::chrono::steady_clock::now() + kLongestWait;
        while (!isRead_[index].load(std::memory_order_acquire))
            if (std::chrono::steady_clock::now() > givenUp)
                return false;
        return true;
    }

    static ReadEntity readAhead(const Record& record, ReadContext& view) {
        if (!isReadAhead(record))
            return {};
        try {
            return readEntity(record, view);
        } catch (...) {
            // Whatever went wrong goes wrong again in the record's turn, and is reported then.
            return {};
        }
    }

    std::span<const Record> records_;
    std::vector<RecordAhead> done_;
    std::vector<std::atomic<bool>> isRead_;
    std::atomic<std::size_t> next_ = 0; ///< the first record that nobody has claimed
    std::atomic<bool> isReading_ = false;
};

// A part's work is never waited for: the reading thread reads in its turn what no worker has read yet, and
// a part outlives the batch until a worker has taken it up.
class EntitiesAhead final : public BatchForesight {
public:
    EntitiesAhead(std::span<const Record> records, const std::shared_ptr<const ReadContext>& view) {
        for (std::size_t first = 0, size = kFirstPart; first < records.size();
             first += size, size = std::min(2 * size, kLargestPart)) {
            auto part =
                std::make_shared<PartAhead>(records.subspan(first, std::min(size, records.size() - first)));
            WorkerPool::shared().post([part, view] { part->read(*view); });
            parts_.push_back({first, std::move(part)});
        }
    }
    EntitiesAhead(const EntitiesAhead&) = delete;
    EntitiesAhead& operator=(const EntitiesAhead&) = delete;
    ~EntitiesAhead() override {
        for (const Part& part : parts_)
            part.ahead->close();
    }

    /// Of records in the order of the batch.
    RecordAhead take(std::size_t index) {
        while (index >= parts_[reached_].first + parts_[reached_].ahead->size())
            ++reached_;
        const Part& part = parts_[reached_];
        return part.ahead->take(index - part.first);
    }

private:
    struct Part {
        std::size_t first;
        std::shared_ptr<PartAhead> ahead;
    };

    std::vector<Part> parts_;
    std::size_t reached_ = 0;
};

/// Reads a batch ahead with a view of the context as it stands now.
Foresee readerAhead(const ReadContext& context) {
    auto view = std::make_shared<const ReadContext>(context.viewAhead());
    return [view](std::span<const Record> records) { return std::make_unique<EntitiesAhead>(records, view); };
}

} // namespace

ReadingAhead::ReadingAhead(RecordCursor& cursor, const ReadContext& context) : cursor_(cursor) {
    // With no thread beside the reading one, that thread would read each record twice wherever the view
    // refuses it, as it does nearly every record of a small drawing.
    if (WorkerPool::shared().worksBeside())
        cursor_.foresee([&context] { return readerAhead(context); });
}

ReadingAhead::~ReadingAhead() {
    cursor_.foresee(nullptr);
}

RecordAhead takeReadAhead(const RecordCursor& cursor) {
    // No other foresight is asked for while entities are read.
    auto* const ahead = static_cast<EntitiesAhead*>(cursor.foresight());
    return ahead ? ahead->take(cursor.indexInForesight()) : RecordAhead{};
}

} // namespace sheetwright::dxf
