// Finds, among many boxes, those that hold a given box, without looking at each of them: a tree of
// boxes, built once, whose every node bounds the boxes below it.
#pragma once

#include "runtime/cad/entities/hatch/Region.h"

#include <cstdint>
#include <vector>

namespace sheetwright::hatch {

class BoxTree {
public:
    explicit BoxTree(const std::vector<Box>& boxes);

    /// Calls `visit(index)` for each box that holds `box`, in no set order, until it returns false.
    template <class Visit>
    void forEachHolder(const Box& box, Visit visit) const;

private:
    struct Node {
        Box bounds;
        std::uint32_t begin = 0; // into order_
        std::uint32_t end = 0;
        std::uint32_t firstChild = 0; // the second follows the first one's subtree; 0 for a leaf
        std::uint32_t secondChild = 0;
    };

    std::uint32_t build(std::uint32_t begin, std::uint32_t end);

    const std::vector<Box>& boxes_;
    std::vector<std::uint32_t> order_;
    std::vector<Node> nodes_;
};

template <class Visit>
void BoxTree::forEachHolder(const Box& box, Visit visit) const {
    if (nodes_.empty())
        return;
    std::vector<std::uint32_t> waiting{0};
    while (!waiting.empty()) {
        const Node& node = nodes_[waiting.back()];
        waiting.pop_back();
        if (!node.bounds.contains(box))
            continue;
        if (node.firstChild != 0) {
            waiting.push_back(node.firstChild);
            waiting.push_back(node.secondChild);
            continue;
        }
        for (std::uint32_t i = node.begin; i < node.end; ++i)
            if (boxes_[order_[i]].contains(box) && !visit(std::size_t{order_[i]}))
                return;
    }
}

} // namespace sheetwright::hatch
