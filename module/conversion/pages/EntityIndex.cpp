/*
 * Groups a block's entities into clusters of neighbours, so that a viewport is checked against one
 * box per cluster instead of one per entity. The constructor measures each entity once and halves
 * the set by centre, in x and y by turns. A query maps the cluster boxes to the page and gathers
 * the members of those that meet the window.
 */
#include "module/conversion/pages/EntityIndex.h"

#include "module/platform/holders/AcSmartPtr.h"
#include "runtime/cad/database/AcDbEntity.h"
#include "runtime/cad/geometry/AcGeMatrix3d.h"

#include <algorithm>

namespace sheetwright {
namespace {

constexpr std::size_t kClusterSize = 256;

// An entity that cannot be opened or has no extents gets a default box, which is not valid. The
// constructor therefore files it under `unbounded_`, which every query returns.
AcDbExtents boxOf(AcDbObjectId id) {
    const AcSmartPtr<AcDbEntity> entity(id);
    return entity ? entity->getGeomExtents().value_or(AcDbExtents()) : AcDbExtents();
}

// A double beyond the range of float must not be cast, so it becomes 0, as does NaN, which fails
// the comparison. This affects only the grouping: cluster boxes are built from the full extents.
float sortKey(double coordinate) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return std::abs(coordinate) < kLargest ? static_cast<float>(coordinate) : 0;
}

} // namespace

EntityIndex::EntityIndex(AcDbObjectIdArray drawOrder) : drawOrder_(std::move(drawOrder)) {
    std::vector<AcDbExtents> boxes;
    boxes.reserve(drawOrder_.size());
    std::vector<Entry> entries;
    for (Rank rank = 0; rank < drawOrder_.size(); ++rank) {
        const AcDbExtents& box = boxes.emplace_back(boxOf(drawOrder_[rank]));
        // A box beyond the range of numbers would hide its whole cluster. What it holds warns as it is drawn.
        if (box.isValid() && box.isFinite())
            entries.push_back({{sortKey(box.center().x), sortKey(box.center().y)}, rank});
        else
            unbounded_.push_back(rank);
    }
    divide(entries, boxes, 0);
}

void EntityIndex::divide(std::span<Entry> entries, const std::vector<AcDbExtents>& boxes, int axis) {
    if (entries.size() > kClusterSize) {
        const std::size_t half = entries.size() / 2;
        // A split needs only the smaller half in front, not a full sort. 1000 entries become 500
        // and 500, then four clusters of 250.
        std::ranges::nth_element(entries, entries.begin() + half, {},
                                 [axis](const Entry& entry) { return entry.centre[axis]; });
        divide(entries.first(half), boxes, 1 - axis);
        divide(entries.subspan(half), boxes, 1 - axis);
        return;
    }
    Cluster& cluster = clusters_.emplace_back();
    for (const Entry& entry : entries) {
        cluster.box.addExt(boxes[entry.rank]);
        cluster.members.push_back(entry.rank);
    }
}

AcDbObjectIdArray EntityIndex::candidates(const AcGeMatrix3d& modelToPage,
                                          const AcDbExtents2d& window) const {
    // In perspective, what reaches behind the eye does not stay within the image of its box.
    if (modelToPage.isPerspective())
        return drawOrder_;

    std::vector<Rank> ranks = unbounded_;
    for (const Cluster& cluster : clusters_) {
        AcDbExtents onPage = cluster.box;
        onPage.transformBy(modelToPage);
        if (onPage.xy().intersects(window))
            ranks.insert(ranks.end(), cluster.members.begin(), cluster.members.end());
    }
    // Clusters follow position, not draw order, so the ranks arrive mixed. Sorting restores the
    // order that decides what covers what. No rank occurs twice, since each is in one cluster or
    // in `unbounded_`.
    std::ranges::sort(ranks);

    AcDbObjectIdArray ids;
    ids.reserve(ranks.size());
    for (const Rank rank : ranks)
        ids.push_back(drawOrder_[rank]);
    return ids;
}

} // namespace sheetwright
