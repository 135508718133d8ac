#include "runtime/cad/entities/hatch/BoxTree.h"

#include <algorithm>
#include <numeric>

namespace sheetwright::hatch {
namespace {

// Few enough that a leaf is tested box by box faster than it could be split.
constexpr std::uint32_t kLeafSize = 8;

} // namespace

BoxTree::BoxTree(const std::vector<Box>& boxes) : boxes_(boxes), order_(boxes.size()) {
    std::iota(order_.begin(), order_.end(), std::uint32_t{0});
    if (!order_.empty()) {
        nodes_.reserve(2 * order_.size() / kLeafSize + 1);
        build(0, static_cast<std::uint32_t>(order_.size()));
    }
}

// Halves the boxes at the middle of their centres, along the axis where those spread furthest.
std::uint32_t BoxTree::build(std::uint32_t begin, std::uint32_t end) {
    const auto index = static_cast<std::uint32_t>(nodes_.size());
    nodes_.push_back({.begin = begin, .end = end});
    Box bounds;
    Box centres;
    for (std::uint32_t i = begin; i < end; ++i) {
        bounds.addExt(boxes_[order_[i]]);
        centres.addPoint(boxes_[order_[i]].center());
    }
    nodes_[index].bounds = bounds;
    if (end - begin <= kLeafSize)
        return index;

    const bool alongX = centres.width() >= centres.height();
    const auto middle = begin + (end - begin) / 2;
    std::nth_element(order_.begin() + begin, order_.begin() + middle, order_.begin() + end,
                     [&](std::uint32_t a, std::uint32_t b) {
                         const AcGePoint2d first = boxes_[a].center();
                         const AcGePoint2d second = boxes_[b].center();
                         return alongX ? first.x < second.x : first.y < second.y;
                     });
    const std::uint32_t firstChild = build(begin, middle);
    const std::uint32_t secondChild = build(middle, end);
    nodes_[index].firstChild = firstChild;
    nodes_[index].secondChild = secondChild;
    return index;
}

} // namespace sheetwright::hatch
