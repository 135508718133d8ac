// A loop over many entities, such as the one that measures a block or the one that draws a page, has the
// worker threads make what each entity will need a window of entities ahead of it, and finds it made as it
// comes to the entity. The window keeps the memory bounded whatever the number of entities.
#pragma once

#include "runtime/cad/database/AheadWork.h"
#include "runtime/cad/rx/AcDbObjectId.h"
#include "runtime/system/process/WorkerPool.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <vector>

namespace sheetwright {

class AcDbEntity;

class WorkAhead {
public:
    /// The first index from the one given on that the loop may still come to, for a loop that leaps over some
    /// entities: those it never asks for their work.
    using Leap = std::function<std::size_t(std::size_t)>;

    /// The ids must outlive it, and the loop must change none of their entities. While it lives, it is the
    /// current one of its thread.
    WorkAhead(std::span<const AcDbObjectId> ids, AheadUse use, Leap leap = {});
    ~WorkAhead();
    WorkAhead(const WorkAhead&) = delete;
    WorkAhead& operator=(const WorkAhead&) = delete;

    /// The loop comes to `ids[index]`, and what was made for the entities before it goes.
    void reach(std::size_t index);

    /// What the current loop had made for the entity that it has come to, until it goes on to the next; null
    /// for any other entity, and when asked again.
    static const MadeAhead* take(const AcDbEntity& entity);

    /// Tells apart the scans in which entities are asked for their work, and is 0 between them. Nothing
    /// changes during one, so that the entities that it asks may share what they look up.
    static std::uint64_t scanNumber() { return scanNumber_; }

private:
    using Made = std::vector<std::unique_ptr<MadeAhead>>;

    struct Entry {
        std::size_t index;
        const AcDbEntity* entity;
    };

    /// Entities whose work one job does, for the cost of a job to be shared.
    struct Batch {
        std::vector<Entry> entries;
        std::vector<decltype(AheadWork::make)> work; ///< freed by the thread that made it
        std::vector<std::shared_ptr<const void>> reads;
        Job<Made> job;
        Made made;
        std::size_t next = 0; ///< the first entry that was neither taken nor passed
    };

    void dropPassed();
    void fillWindow();
    /// Asks the entities from `scanned_` on for the work of one batch; false when one cannot tell yet.
    bool fill(Batch& batch);
    std::size_t comeTo(std::size_t index) const;
    const MadeAhead* takeAt(const AcDbEntity& entity);

    std::span<const AcDbObjectId> ids_;
    AheadUse use_;
    std::size_t batchesAhead_;
    Leap leap_;
    std::size_t index_ = 0;
    std::size_t scanned_ = 0; ///< the ids before it have been asked for their work
    std::deque<Batch> batches_;
    std::vector<Made> passed_; ///< for a worker to free with the next job, as the heap is quicker at that
    WorkAhead* outer_;

    static thread_local inline WorkAhead* current_ = nullptr;
    static thread_local inline std::uint64_t scanNumber_ = 0;
    static thread_local inline std::uint64_t scans_ = 0;
};

} // namespace sheetwright
