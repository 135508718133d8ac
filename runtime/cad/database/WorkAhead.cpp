#include "runtime/cad/database/WorkAhead.h"

#include "runtime/cad/database/AcDbEntity.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/ScopeExit.h"

#include <algorithm>
#include <utility>

namespace sheetwright {
namespace {

// While the loop takes what one batch made, workers make the next few. A batch spans few enough entities for
// those that the loop comes to to be still in the cache from when they were asked for their work, and the
// layouts in waiting take a few hundred kilobytes.
constexpr std::size_t kBatchSize = 128;
constexpr std::size_t kBatchSpan = 512;

/// A loop that measures takes back only boxes, so every worker may have a batch in hand; with fewer, the loop
/// waits, since a worker takes several times as long to measure a text as the loop to take its box. The
/// layouts that a drawing takes back are far larger, and the loop takes longer over each.
std::size_t batchesAhead(AheadUse use) {
    constexpr std::size_t kBatchesOfExtents = 8;
    constexpr std::size_t kBatchesOfLayouts = 4;
    return use == AheadUse::Measuring ? kBatchesOfExtents : kBatchesOfLayouts;
}

using Work = decltype(AheadWork::make);

/// A work that throws, or would warn, makes nothing, so that the entity does it again in its turn and fails
/// or warns where it always did.
std::vector<std::unique_ptr<MadeAhead>> makeAll(std::span<const Work> work) {
    const WarningsRefused refused;
    std::vector<std::unique_ptr<MadeAhead>> made;
    made.reserve(work.size());
    for (const Work& one : work) {
        try {
            made.push_back(one());
        } catch (...) {
            made.push_back(nullptr);
        }
    }
    return made;
}

/// What a worker made lies in another core's cache. Fetching the next one while the loop deals with this
/// one hides most of the wait.
void warmUp(const MadeAhead* made) {
    constexpr std::size_t kCacheLine = 64;
    constexpr std::size_t kLinesWarmed = 8; // as many as a text's layout fills
    if (!made)
        return;
    for (std::size_t line = 0; line < kLinesWarmed; ++line)
        __builtin_prefetch(reinterpret_cast<const char*>(made) + line * kCacheLine);
}

} // namespace

WorkAhead::WorkAhead(std::span<const AcDbObjectId> ids, AheadUse use, Leap leap)
    : ids_(ids), use_(use), batchesAhead_(batchesAhead(use)), leap_(std::move(leap)),
      outer_(std::exchange(current_, this)) {}

WorkAhead::~WorkAhead() {
    current_ = outer_;
}

void WorkAhead::reach(std::size_t index) {
    index_ = index;
    dropPassed();
    // An entity that could not tell has been dealt with by now.
    scanned_ = std::max(scanned_, index);
    fillWindow();
}

void WorkAhead::dropPassed() {
    while (!batches_.empty()) {
        Batch& batch = batches_.front();
        while (batch.next < batch.entries.size() && batch.entries[batch.next].index < index_)
            ++batch.next;
        if (batch.next < batch.entries.size())
            return;
        if (batch.job.valid())
            batch.made = batch.job.get();
        passed_.push_back(std::move(batch.made));
        batches_.pop_front();
    }
}

void WorkAhead::fillWindow() {
    const std::size_t farthest = std::min(ids_.size(), index_ + batchesAhead_ * kBatchSpan);
    // Most steps of the loop find the window full.
    if (batches_.size() >= batchesAhead_ || scanned_ >= farthest)
        return;
    // With no thread beside the loop, the loop would make it all itself, and gain nothing by it.
    if (!WorkerPool::shared().worksBeside())
        return;
    bool isHalted = false;
    const ScopedValue scan(scanNumber_, ++scans_);
    while (batches_.size() < batchesAhead_ && scanned_ < farthest && !isHalted) {
        Batch batch;
        isHalted = !fill(batch);
        if (batch.work.empty())
            continue;
        // The work stays where it is as the batch moves, and the batch waits for the job before it goes.
        batch.job = WorkerPool::shared().runFirst(
            [work = std::span(std::as_const(batch.work)), passed = std::exchange(passed_, {})]() mutable {
                const std::vector<Made> freed = std::move(passed);
                return makeAll(work);
            });
        batches_.push_back(std::move(batch));
    }
}

bool WorkAhead::fill(Batch& batch) {
    batch.entries.reserve(kBatchSize);
    batch.work.reserve(kBatchSize);
    const std::size_t end = std::min(ids_.size(), scanned_ + kBatchSpan);
    for (; batch.work.size() < kBatchSize && (scanned_ = comeTo(scanned_)) < end; ++scanned_) {
        const auto* entity = objectOf<AcDbEntity>(ids_[scanned_]);
        AheadWork answer = entity ? entity->workAhead(use_) : AheadWork();
        if (answer.isLater)
            return false;
        if (!answer.make)
            continue;
        batch.entries.push_back({scanned_, entity});
        batch.work.push_back(std::move(answer.make));
        if (answer.reads && (batch.reads.empty() || batch.reads.back() != *answer.reads))
            batch.reads.push_back(*answer.reads);
    }
    return true;
}

std::size_t WorkAhead::comeTo(std::size_t index) const {
    return leap_ ? leap_(index) : index;
}

const MadeAhead* WorkAhead::take(const AcDbEntity& entity) {
    return current_ ? current_->takeAt(entity) : nullptr;
}

const MadeAhead* WorkAhead::takeAt(const AcDbEntity& entity) {
    if (batches_.empty())
        return nullptr;
    Batch& batch = batches_.front();
    if (batch.next == batch.entries.size() || batch.entries[batch.next].index != index_ ||
        batch.entries[batch.next].entity != &entity)
        return nullptr;
    if (batch.job.valid())
        batch.made = batch.job.get();
    if (batch.next + 1 < batch.made.size())
        warmUp(batch.made[batch.next + 1].get());
    return batch.made[batch.next++].get();
}

} // namespace sheetwright
