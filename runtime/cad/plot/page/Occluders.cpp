#include "runtime/cad/plot/page/Occluders.h"

#include "runtime/cad/geometry/BoxClipping.h"

#include <algorithm>

namespace sheetwright::plot {
namespace {

/// In points: how far behind a face a line must be to be hidden, and the shortest part that is worth drawing.
constexpr double kSkin = 0.02;
constexpr double kShortestPart = 0.1;

/// Triangles are taken to be this much larger, so that no line slips through between two of them.
constexpr double kOverlap = 0.002;

constexpr std::size_t kOccludersPerLeaf = 8;

std::optional<AcGeInterval> partBehind(const AcDbExtents& box, const AcGePoint3d& from,
                                       const AcGePoint3d& to) {
    if (box.maxPoint().z <= std::min(from.z, to.z))
        return std::nullopt;
    return clipLineToBox(from.xy(), (to - from).xy(), kSegmentRange, box.xy().grownBy(kOverlap));
}

} // namespace

void Occluders::add(const Triangle& triangle, const AcDbExtents2d& shown) {
    const auto& [a, b, c] = triangle;
    const AcGeVector3d normal = (b - a).crossProduct(c - a).normal();
    AcDbExtents box;
    for (const AcGePoint3d& corner : triangle)
        box.addPoint(AcGePoint3d(closestPointInBox(corner.xy(), shown), corner.z));
    if (normal.z > 0)
        occluders_.push_back({triangle, normal, box});
}

void Occluders::index() {
    addNode(0, occluders_.size());
}

void Occluders::addNode(std::size_t first, std::size_t bound) {
    const std::span members = std::span(occluders_).subspan(first, bound - first);
    AcDbExtents box;
    for (const Occluder& occluder : members)
        box.addExt(occluder.box);
    const std::size_t node = nodes_.size();
    nodes_.push_back({box, first, bound});
    if (members.size() <= kOccludersPerLeaf)
        return;

    const auto axis = box.size().x > box.size().y ? &AcGePoint3d::x : &AcGePoint3d::y;
    std::ranges::nth_element(members, members.begin() + std::ssize(members) / 2, {},
                             [&](const Occluder& occluder) { return occluder.box.center().*axis; });
    addNode(first, first + members.size() / 2);
    nodes_[node].second = nodes_.size();
    addNode(first + members.size() / 2, bound);
}

std::optional<AcGeInterval> Occluders::Occluder::hiddenPart(const AcGePoint3d& from,
                                                            const AcGePoint3d& to) const {
    std::optional<AcGeInterval> part = partBehind(box, from, to);
    keepNotNegative(part, normal.dotProduct(corners[0] - from) - kSkin, normal.dotProduct(from - to));
    for (std::size_t i = 0; part && i < corners.size(); ++i) {
        const AcGeVector2d side = (corners[(i + 1) % corners.size()] - corners[i]).xy().normal();
        keepNotNegative(part, side.crossProduct((from - corners[i]).xy()) + kOverlap,
                        side.crossProduct((to - from).xy()));
    }
    return part;
}

void Occluders::collectHiddenParts(std::size_t node, const AcGePoint3d& from, const AcGePoint3d& to,
                                   std::vector<AcGeInterval>& parts) const {
    const auto& [box, first, bound, second] = nodes_[node];
    if (!partBehind(box, from, to))
        return;
    if (second != 0) {
        collectHiddenParts(node + 1, from, to, parts);
        collectHiddenParts(second, from, to, parts);
        return;
    }
    for (std::size_t i = first; i < bound; ++i)
        if (const std::optional<AcGeInterval> part = occluders_[i].hiddenPart(from, to))
            parts.push_back(*part);
}

std::vector<AcGeInterval> Occluders::visibleParts(const AcGePoint3d& from, const AcGePoint3d& to) const {
    std::vector<AcGeInterval> hidden;
    collectHiddenParts(0, from, to, hidden);
    const double length = (to - from).xy().length();
    std::erase_if(hidden, [&](const AcGeInterval& part) { return part.length() == 0; });
    if (hidden.empty())
        return {kSegmentRange};

    std::ranges::sort(hidden, {}, &AcGeInterval::lowerBound);
    hidden.emplace_back(1, 1);
    std::vector<AcGeInterval> visible;
    double reached = 0;
    for (const AcGeInterval& part : hidden) {
        if ((part.lowerBound() - reached) * length > kShortestPart)
            visible.emplace_back(reached, part.lowerBound());
        reached = std::max(reached, part.upperBound());
    }
    return visible;
}

} // namespace sheetwright::plot
