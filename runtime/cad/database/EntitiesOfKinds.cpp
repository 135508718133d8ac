/*
 * Collects the indices of the objects of given classes, in one pass for a short list or in parts
 * on the shared worker pool for a long one. The results are joined in the order in which the parts
 * were handed out, so they rise either way. The calling thread waits for every part before it
 * returns.
 */
#include "runtime/cad/database/EntitiesOfKinds.h"

#include "runtime/cad/database/AcDbObject.h"
#include "runtime/system/process/WorkerPool.h"

#include <algorithm>

namespace sheetwright {
namespace {

// Parts large enough for a job to pay for itself. A list of fewer than two parts is looked through sooner
// than the jobs would be handed out.
constexpr std::size_t kIdsPerJob = 4096;

std::vector<std::size_t> indicesIn(std::span<const AcDbObjectId> ids, std::size_t first, std::size_t end,
                                   std::span<const AcRxClass* const> kinds) {
    std::vector<std::size_t> found;
    for (std::size_t index = first; index < end; ++index) {
        const AcDbObject* object = objectOf(ids[index]);
        // A null or erased id has no object, and its index is left out.
        if (!object)
            continue;
        const AcRxClass* rxClass = object->isA();
        if (std::ranges::any_of(kinds,
                                [rxClass](const AcRxClass* kind) { return rxClass->isDerivedFrom(kind); }))
            found.push_back(index);
    }
    return found;
}

} // namespace

std::vector<std::size_t> IndicesOfKinds(std::span<const AcDbObjectId> ids,
                                        std::span<const AcRxClass* const> kinds) {
    WorkerPool& pool = WorkerPool::shared();
    if (ids.size() < 2 * kIdsPerJob || !pool.worksBeside())
        return indicesIn(ids, 0, ids.size(), kinds);

    std::vector<Job<std::vector<std::size_t>>> parts;
    for (std::size_t first = 0; first < ids.size(); first += kIdsPerJob) {
        const std::size_t end = std::min(first + kIdsPerJob, ids.size());
        // 10000 ids give the parts 0 to 4096, 4096 to 8192 and 8192 to 10000, ends not included.
        // The jobs hold only views, so the arrays behind ids and kinds must last until the loop
        // below has collected the results.
        parts.push_back(pool.run([ids, first, end, kinds] { return indicesIn(ids, first, end, kinds); }));
    }
    std::vector<std::size_t> found;
    for (Job<std::vector<std::size_t>>& part : parts) {
        const std::vector<std::size_t> inPart = part.get();
        found.insert(found.end(), inPart.begin(), inPart.end());
    }
    return found;
}

} // namespace sheetwright
