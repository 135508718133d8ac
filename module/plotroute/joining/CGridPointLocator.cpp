/*
 * Records are sorted into leaf cells by their position, and insertion, removal and search all come
 * down from the root by the same comparisons, so a stored record's position must not change. A
 * full leaf becomes four cells and hands its records down in their old order, which keeps records
 * at one position in order of insertion. A search leaves a view of one leaf's vector in
 * unsearched_, which findNext uses up. Every change resets that view, because it may move or free
 * the vector's storage.
 */
#include "module/plotroute/joining/CGridPointLocator.h"

#include "runtime/system/Limits.h"

#include <algorithm>
#include <utility>

namespace sheetwright {
namespace {

constexpr std::size_t kLeafCapacity = 10;

folium::Point middleOf(const folium::Rect& box) {
    return {(box.left + box.right) / 2, (box.bottom + box.top) / 2};
}

} // namespace

// A position on a middle line belongs to the lower row or the left column.
CGridPointLocator::Cell& CGridPointLocator::Cell::leafAt(folium::Point position) {
    Cell* cell = this;
    while (cell->children) {
        const folium::Point middle = middleOf(cell->box);
        // The index must match the order in which split() lists the cells: upper left, upper
        // right, lower left, lower right. With the middle at (4, 4), the position (4, 6) gives 0 +
        // 0, the upper left.
        cell = &(*cell->children)[(position.y > middle.y ? 0 : 2) + (position.x > middle.x ? 1 : 0)];
    }
    return *cell;
}

// No split parts records at one position, so a leaf of those just grows.
void CGridPointLocator::Cell::add(PointRecord& record) {
    const bool isFull = records.size() >= kLeafCapacity && *records.front() != record;
    // The depth limit ends the splitting for records that lie very close together or outside the
    // box. Beyond it a leaf grows past its capacity.
    if (isFull && depth < limits::kMaxLocatorDepth) {
        split();
        leafAt(record).add(record);
    } else {
        records.reserve(kLeafCapacity);
        records.push_back(&record);
    }
}

void CGridPointLocator::Cell::split() {
    const auto [x, y] = middleOf(box);
    children = std::make_unique<std::array<Cell, 4>>(std::array{
        Cell{{box.left, y, x, box.top}, depth + 1}, Cell{{x, y, box.right, box.top}, depth + 1},
        Cell{{box.left, box.bottom, x, y}, depth + 1}, Cell{{x, box.bottom, box.right, y}, depth + 1}});
    // The exchange empties this cell first, as a cell with children must hold no records.
    for (PointRecord* record : std::exchange(records, {}))
        leafAt(*record).add(*record);
}

void CGridPointLocator::insert(PointRecord& record) {
    unsearched_ = {};
    root_.leafAt(record).add(record);
}

void CGridPointLocator::remove(const PointRecord& record) {
    unsearched_ = {};
    std::vector<PointRecord*>& records = root_.leafAt(record).records;
    if (const auto stored = std::ranges::find(records, &record); stored != records.end())
        records.erase(stored);
}

PointRecord* CGridPointLocator::find(folium::Point position) {
    unsearched_ = root_.leafAt(position).records;
    return findNext(position);
}

PointRecord* CGridPointLocator::findNext(folium::Point position) {
    while (!unsearched_.empty()) {
        PointRecord* record = unsearched_.front();
        unsearched_ = unsearched_.subspan(1);
        if (*record == position)
            return record;
    }
    return nullptr;
}

void CGridPointLocator::clear() {
    unsearched_ = {};
    root_ = {root_.box};
}

} // namespace sheetwright
