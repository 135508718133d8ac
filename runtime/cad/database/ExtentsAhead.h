// A loop that measures many entities has the workers measure, a window ahead of it, those that need nothing
// but their own data for it. A worker folds each run of such entities into one tally, which the loop folds in
// the run's place: folding boxes keeps the first of equal values, so the result is the same to the bit as one
// entity after another. The entities between the runs the loop measures in their turn.
#pragma once

#include "runtime/cad/geometry/AcDbExtents.h"
#include "runtime/cad/rx/AcDbObjectId.h"
#include "runtime/system/process/WorkerPool.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace sheetwright {

class AcDbEntity;

/// Which box of a loop that measures entities takes an entity's box: that of what is shown, that of what is
/// hidden, or none, as for an entity that is not visible.
enum class ExtentsBox : std::uint8_t { None, Shown, Hidden };

/// What a loop that measures entities gathers from them, or a worker from a run of them.
struct ExtentsTally {
    AcDbExtents shown;
    AcDbExtents hidden;
    bool boundsAll = true; ///< no box was too large to be measured
    bool isEndless = false;

    /// An entity's box, which is left out when it is too large to be measured.
    void add(const std::optional<AcDbExtents>& extents, bool isEndless, ExtentsBox box);
    /// What was gathered from the entities that follow those gathered so far.
    void add(const ExtentsTally& run);
};

class ExtentsAhead {
public:
    /// Tells where an entity's box goes. The workers ask it too, so it must read nothing that the loop
    /// changes.
    using Sorter = std::function<ExtentsBox(AcDbObjectId, const AcDbEntity&)>;

    /// Entities that the workers have measured, or that are none of the loop's business.
    struct Run {
        std::size_t first = 0;
        std::size_t end = 0; ///< the index after the run
        ExtentsTally tally;
    };

    /// The ids must outlive it, and the loop must change none of their entities.
    ExtentsAhead(std::span<const AcDbObjectId> ids, Sorter sorter);

    /// The run that starts at `ids[index]`, for the loop to go on at its end; null if the entity there is
    /// left to the loop. Asked with rising indices.
    const Run* runAt(std::size_t index);

    /// The first index from `index` on that the loop may come to, as far as the workers have told without
    /// being waited for: the loop leaps over the runs.
    std::size_t comeTo(std::size_t index);

private:
    struct Part {
        std::size_t first = 0;
        Job<std::vector<Run>> job;
        std::vector<Run> runs;
        std::size_t next = 0; ///< the first run that the loop has not come to
    };

    void fill();
    /// Whether the part's runs are at hand, which they are once its job is done.
    static bool isDone(Part& part);
    std::vector<Run> measurePart(std::size_t first, std::size_t end) const;
    /// False when the entity is left to the loop.
    bool measureAlone(std::size_t index, ExtentsTally& tally) const;

    std::span<const AcDbObjectId> ids_;
    Sorter sorter_;
    std::deque<Part> parts_;    ///< after the sorter, so that its jobs are done before the sorter goes
    std::size_t handedOut_ = 0; ///< the ids before it belong to a part
};

} // namespace sheetwright
