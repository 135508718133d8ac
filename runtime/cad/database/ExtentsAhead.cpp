#include "runtime/cad/database/ExtentsAhead.h"

#include "runtime/cad/database/AcDbEntity.h"
#include "runtime/cad/database/AcDbObject.h"

namespace sheetwright {
namespace {

// Parts large enough for a job to pay for itself, and enough of them for every worker to have one.
constexpr std::size_t kPartSize = 1024;
constexpr std::size_t kPartsAhead = 8;

} // namespace

ExtentsAhead::ExtentsAhead(std::span<const AcDbObjectId> ids) : ids_(ids) {
    // A small block is measured sooner than the jobs would be handed out, as is any block without workers.
    if (ids.size() < 2 * kPartSize || !WorkerPool::shared().worksBeside())
        handedOut_ = ids.size();
    fill();
}

void ExtentsAhead::fill() {
    while (parts_.size() < kPartsAhead && handedOut_ < ids_.size()) {
        const std::span<const AcDbObjectId> ids =
            ids_.subspan(handedOut_, std::min(kPartSize, ids_.size() - handedOut_));
        Part& part = parts_.emplace_back(Part{.first = handedOut_});
        part.job = WorkerPool::shared().run([ids] {
            std::vector<Measured> measured;
            for (std::size_t index = 0; index < ids.size(); ++index) {
                const auto* entity = objectOf<AcDbEntity>(ids[index]);
                if (!entity || !entity->isMeasuredAlone())
                    continue;
                // A part of texts and references, which are measured in their turn, is left empty.
                measured.resize(ids.size());
                // What fails here fails again in the entity's turn, where the loop deals with it.
                try {
                    measured[index] = {true, entity->geomExtents()};
                } catch (...) {
                }
            }
            return measured;
        });
        handedOut_ += ids.size();
    }
}

const std::optional<AcDbExtents>* ExtentsAhead::at(std::size_t index) {
    while (!parts_.empty() && index >= parts_.front().first + kPartSize) {
        parts_.pop_front();
        fill();
    }
    if (parts_.empty() || index < parts_.front().first)
        return nullptr;
    Part& part = parts_.front();
    if (part.job.valid())
        part.measured = part.job.get();
    if (part.measured.empty())
        return nullptr;
    const Measured& measured = part.measured[index - part.first];
    return measured.isMeasured ? &measured.extents : nullptr;
}

} // namespace sheetwright
