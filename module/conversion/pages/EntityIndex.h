// Finds the entities of a block that may show in a viewport, so that a sheet with many small viewports
// onto a large model does not look at the whole model for each of them.
#pragma once

#include "runtime/cad/geometry/AcDbExtents.h"
#include "runtime/cad/rx/AcDbObjectId.h"

#include <cstdint>
#include <span>
#include <vector>

namespace sheetwright {

class AcGeMatrix3d;

class EntityIndex {
public:
    explicit EntityIndex(AcDbObjectIdArray drawOrder);

    /// In draw order, all entities whose box may reach into `window`, and some of their neighbours.
    AcDbObjectIdArray candidates(const AcGeMatrix3d& modelToPage, const AcDbExtents2d& window) const;

private:
    using Rank = std::uint32_t; ///< A position in the draw order.

    struct Entry {
        float centre[2];
        Rank rank;
    };

    /// Entities that lie close together.
    struct Cluster {
        AcDbExtents box;
        std::vector<Rank> members;
    };

    void divide(std::span<Entry> entries, const std::vector<AcDbExtents>& boxes, int axis);

    AcDbObjectIdArray drawOrder_;
    std::vector<Cluster> clusters_;
    std::vector<Rank> unbounded_;
};

} // namespace sheetwright
