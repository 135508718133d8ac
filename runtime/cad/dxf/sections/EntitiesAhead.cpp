#include "runtime/cad/dxf/sections/EntitiesAhead.h"

#include "runtime/cad/database/AcDbEntity.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/process/WorkerPool.h"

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

std::vector<ReadEntity> readAhead(std::span<const Record> records, ReadContext view) {
    const WarningsRefused refused;
    std::vector<ReadEntity> entities(records.size());
    for (std::size_t index = 0; index < records.size(); ++index) {
        if (!isReadAhead(records[index]))
            continue;
        try {
            entities[index] = readEntity(records[index], view);
        } catch (...) {
            // Whatever went wrong goes wrong again in the record's turn, and is reported then.
            entities[index] = {};
        }
    }
    return entities;
}

class EntitiesAhead final : public BatchForesight {
public:
    EntitiesAhead(std::span<const Record> records, std::shared_ptr<const ReadContext> view) {
        for (std::size_t first = 0, size = kFirstPart; first < records.size();
             first += size, size = std::min(2 * size, kLargestPart)) {
            const std::span<const Record> part =
                records.subspan(first, std::min(size, records.size() - first));
            parts_.push_back({first + part.size(),
                              WorkerPool::shared().run([part, view] { return readAhead(part, *view); }),
                              {}});
        }
    }

    /// Of records in the order of the batch.
    ReadEntity take(std::size_t index) {
        while (index >= parts_[reached_].end)
            ++reached_;
        Part& part = parts_[reached_];
        if (part.job.valid())
            part.entities = part.job.get();
        return std::move(part.entities[index - (part.end - part.entities.size())]);
    }

private:
    struct Part {
        std::size_t end;
        Job<std::vector<ReadEntity>> job;
        std::vector<ReadEntity> entities;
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

ReadEntity takeReadAhead(const RecordCursor& cursor) {
    // No other foresight is asked for while entities are read.
    auto* const ahead = static_cast<EntitiesAhead*>(cursor.foresight());
    return ahead ? ahead->take(cursor.indexInForesight()) : ReadEntity{};
}

} // namespace sheetwright::dxf
