/*
 * Measures entities on worker threads ahead of a loop that goes through them in order. Each job
 * takes a part of the ids and sums up neighbouring entities into runs; an entity that cannot be
 * measured alone ends a run and is left to the loop. runAt() gives the run that starts at an
 * index, drops the parts passed and hands out new ones, so its indices must not fall. comeTo()
 * tells how far finished runs reach, without waiting.
 */
#include "runtime/cad/database/ExtentsAhead.h"

#include "runtime/cad/database/AcDbEntity.h"
#include "runtime/cad/database/AcDbObject.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace sheetwright {
namespace {

// Parts large enough for a job to pay for itself, and enough of them for every worker to have one.
constexpr std::size_t kPartSize = 1024;
constexpr std::size_t kPartsAhead = 8;

} // namespace

void ExtentsTally::add(const std::optional<AcDbExtents>& extents, bool endless, ExtentsBox box) {
    isEndless |= endless;
    if (!extents)
        return;
    if (!extents->size().isFinite()) {
        // Extents that are not finite would spoil the box, so only the flag tells of them.
        boundsAll = false;
        return;
    }
    (box == ExtentsBox::Shown ? shown : hidden).addExt(*extents);
}

void ExtentsTally::add(const ExtentsTally& run) {
    shown.addExt(run.shown);
    hidden.addExt(run.hidden);
    boundsAll &= run.boundsAll;
    isEndless |= run.isEndless;
}

ExtentsAhead::ExtentsAhead(std::span<const AcDbObjectId> ids, Sorter sorter)
    : ids_(ids), sorter_(std::move(sorter)) {
    // A small block is measured sooner than the jobs would be handed out, as is any block without workers.
    if (ids.size() < 2 * kPartSize || !WorkerPool::shared().worksBeside())
        handedOut_ = ids.size();
    // Does nothing when all ids already count as handed out; runAt() then finds no part and
    // returns null.
    fill();
}

void ExtentsAhead::fill() {
    while (parts_.size() < kPartsAhead && handedOut_ < ids_.size()) {
        const std::size_t first = handedOut_;
        const std::size_t end = std::min(first + kPartSize, ids_.size());
        // At most 8 parts of 1024 are held, so 8192 entities. The job captures this, so the object
        // must stay in place until its jobs are done.
        parts_.push_back({.first = first, .job = WorkerPool::shared().run([this, first, end] {
                              return measurePart(first, end);
                          })});
        handedOut_ = end;
    }
}

std::vector<ExtentsAhead::Run> ExtentsAhead::measurePart(std::size_t first, std::size_t end) const {
    std::vector<Run> runs;
    Run run{.first = first, .end = first};
    for (std::size_t index = first; index < end; ++index) {
        if (measureAlone(index, run.tally)) {
            run.end = index + 1;
            continue;
        }
        // If only entity 5 of the part 0 to 1024 fails, the runs are 0 to 5 and 6 to 1024, ends
        // not included.
        if (run.end > run.first)
            runs.push_back(std::move(run));
        run = {.first = index + 1, .end = index + 1};
    }
    if (run.end > run.first)
        runs.push_back(std::move(run));
    return runs;
}

bool ExtentsAhead::measureAlone(std::size_t index, ExtentsTally& tally) const {
    const auto* entity = objectOf<AcDbEntity>(ids_[index]);
    // True means that nothing is left for the loop to do, so an erased entity, or one sorted out
    // below, does not break the run.
    if (!entity)
        return true;
    const ExtentsBox box = sorter_(ids_[index], *entity);
    if (box == ExtentsBox::None)
        return true;
    if (!entity->isMeasuredAlone())
        return false;
    // What fails here fails again in the entity's turn, where the loop deals with it.
    try {
        const std::optional<AcDbExtents> extents = entity->geomExtents();
        tally.add(extents, entity->isEndless(), box);
        return true;
    } catch (...) {
        return false;
    }
}

const ExtentsAhead::Run* ExtentsAhead::runAt(std::size_t index) {
    while (!parts_.empty() && index >= parts_.front().first + kPartSize) {
        parts_.pop_front();
        fill();
    }
    if (parts_.empty() || index < parts_.front().first)
        return nullptr;
    Part& part = parts_.front();
    if (part.job.valid())
        part.runs = part.job.get();
    // Runs begun before the index are skipped, since their sums include entities that the loop has
    // already passed.
    while (part.next < part.runs.size() && part.runs[part.next].first < index)
        ++part.next;
    if (part.next == part.runs.size() || part.runs[part.next].first != index)
        return nullptr;
    return &part.runs[part.next++];
}

std::size_t ExtentsAhead::comeTo(std::size_t index) {
    for (Part& part : parts_) {
        if (index >= part.first + kPartSize)
            continue;
        if (index < part.first || !isDone(part))
            return index;
        // The last run that starts at the index or before it.
        const auto after = std::ranges::upper_bound(part.runs, index, {}, &Run::first);
        // With finished runs 0 to 5 and 6 to 1024, index 0 gives 5, index 5 stays 5, and index 6
        // gives 1024 and goes on into the next part.
        if (after == part.runs.begin() || std::prev(after)->end <= index)
            return index;
        index = std::prev(after)->end;
    }
    return index;
}

bool ExtentsAhead::isDone(Part& part) {
    if (part.job.isReady())
        part.runs = part.job.get();
    // A job whose result has been taken is no longer valid, which is how runAt() also knows that
    // the runs are in place.
    return !part.job.valid();
}

} // namespace sheetwright
