// A loop that measures many entities has the workers measure, a window ahead of it, those that need nothing
// but their own data for it, and folds the boxes in its own order, so that the result is the same to the
// bit. The others it measures in their turn.
#pragma once

#include "runtime/cad/geometry/AcDbExtents.h"
#include "runtime/cad/rx/AcDbObjectId.h"
#include "runtime/system/process/WorkerPool.h"

#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace sheetwright {

class ExtentsAhead {
public:
    /// The ids must outlive it, and the loop must change none of their entities.
    explicit ExtentsAhead(std::span<const AcDbObjectId> ids);

    /// The box of `ids[index]` if it was measured ahead, where a null box means nothing to measure; null if
    /// it is left to the loop. Asked with rising indices.
    const std::optional<AcDbExtents>* at(std::size_t index);

private:
    struct Measured {
        bool isMeasured = false;
        std::optional<AcDbExtents> extents;
    };
    struct Part {
        std::size_t first = 0;
        Job<std::vector<Measured>> job;
        std::vector<Measured> measured;
    };

    void fill();

    std::span<const AcDbObjectId> ids_;
    std::deque<Part> parts_;
    std::size_t handedOut_ = 0; ///< the ids before it belong to a part
};

} // namespace sheetwright
