/*
 * Finds which parts of a line are hidden by triangles, and on which side of them a line passes.
 * Lines are compared with triangles on the page in x and y, and z grows towards the viewer.
 * Triangles are added first, then index sorts them into a tree of boxes, and only then may
 * visibleParts and passings walk it through forEachNear. Adding more afterwards would leave them
 * out of the tree.
 */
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

/// How far a line must reach into a triangle not to be merely its neighbour.
constexpr double kTouch = 0.02;

constexpr std::size_t kOccludersPerLeaf = 8;

std::optional<AcGeInterval> partInBox(const AcDbExtents& box, const AcGePoint3d& from,
                                      const AcGePoint3d& to) {
    return clipLineToBox(from.xy(), (to - from).xy(), kSegmentRange, box.xy().grownBy(kOverlap));
}

} // namespace

void Occluders::add(const Triangle& triangle, std::size_t area, const AcDbExtents2d& shown) {
    const auto& [a, b, c] = triangle;
    const AcGeVector3d normal = (b - a).crossProduct(c - a).normal();
    AcDbExtents box;
    // Clamping shrinks the box to what is shown but leaves the corners alone, so the plane and
    // sides stay exact while partWithin can't find anything outside the window.
    for (const AcGePoint3d& corner : triangle)
        box.addPoint(AcGePoint3d(closestPointInBox(corner.xy(), shown), corner.z));
    // Only triangles that run counterclockwise on the page are kept, which partWithin relies on.
    // Those facing away or seen edge-on are dropped.
    if (normal.z > 0)
        occluders_.push_back({triangle, normal, box, area});
}

void Occluders::index() {
    // Even without triangles this makes node 0, where each search starts.
    addNode(0, occluders_.size());
}

void Occluders::addNode(std::size_t first, std::size_t bound) {
    const std::span members = std::span(occluders_).subspan(first, bound - first);
    AcDbExtents box;
    for (const Occluder& occluder : members)
        box.addExt(occluder.box);
    // Kept as a number, because the recursion below grows nodes_ and may move its elements.
    const std::size_t node = nodes_.size();
    nodes_.push_back({box, first, bound});
    if (members.size() <= kOccludersPerLeaf)
        return;

    // Halving across the wider side keeps the boxes compact: 20 triangles become 10 and 10, then
    // leaves of 5.
    const auto axis = box.size().x > box.size().y ? &AcGePoint3d::x : &AcGePoint3d::y;
    std::ranges::nth_element(members, members.begin() + std::ssize(members) / 2, {},
                             [&](const Occluder& occluder) { return occluder.box.center().*axis; });
    addNode(first, first + members.size() / 2);
    // The first half directly follows its parent, but the second starts only where the first one's
    // subtree ends. Node 0 is nobody's child, so a zero here marks a leaf.
    nodes_[node].second = nodes_.size();
    addNode(first + members.size() / 2, bound);
}

std::optional<AcGeInterval> Occluders::Occluder::partWithin(double margin, const AcGePoint3d& from,
                                                            const AcGePoint3d& to) const {
    std::optional<AcGeInterval> part = partInBox(box, from, to);
    for (std::size_t i = 0; part && i < corners.size(); ++i) {
        // With a side of unit length the cross product is the distance to its left, in points. A
        // start 0.001 outside passes a margin of 0.002, while a negative margin demands that the
        // line reach inside.
        const AcGeVector2d side = (corners[(i + 1) % corners.size()] - corners[i]).xy().normal();
        keepNotNegative(part, side.crossProduct((from - corners[i]).xy()) + margin,
                        side.crossProduct((to - from).xy()));
    }
    return part;
}

template <class Visit>
void Occluders::forEachNear(std::size_t node, const AcGePoint3d& from, const AcGePoint3d& to, double farthest,
                            const Visit& visit) const {
    const auto& [box, first, bound, second] = nodes_[node];
    // A box no nearer than `farthest` can't cover the line. passings needs the triangles behind as
    // well, so it gives the lowest number there is.
    if (box.maxPoint().z <= farthest || !partInBox(box, from, to))
        return;
    if (second != 0) {
        forEachNear(node + 1, from, to, farthest, visit);
        forEachNear(second, from, to, farthest, visit);
        return;
    }
    for (std::size_t i = first; i < bound; ++i)
        visit(occluders_[i]);
}

std::vector<Occluders::Passing> Occluders::passings(const AcGePoint3d& from, const AcGePoint3d& to,
                                                    const AcGePoint3d& middle) const {
    std::vector<Passing> found;
    forEachNear(0, from, to, std::numeric_limits<double>::lowest(), [&](const Occluder& occluder) {
        if (const std::optional<AcGeInterval> part = occluder.partWithin(-kTouch, from, to)) {
            // Depth is positive behind the face. The foot of a wall on a floor has depth 0, so the
            // wall's middle, nearer to the viewer, makes it InFront.
            double depth = occluder.depthOf(interpolate(from, to, part->at(0.5)));
            if (std::abs(depth) <= kSkin)
                depth = occluder.depthOf(middle);
            found.push_back({occluder.area, depth > kSkin    ? Side::Behind
                                            : depth < -kSkin ? Side::InFront
                                                             : Side::InPlane});
        }
    });
    return found;
}

std::vector<AcGeInterval> Occluders::visibleParts(const AcGePoint3d& from, const AcGePoint3d& to) const {
    std::vector<AcGeInterval> hidden;
    forEachNear(0, from, to, std::min(from.z, to.z), [&](const Occluder& occluder) {
        std::optional<AcGeInterval> part = occluder.partWithin(kOverlap, from, to);
        // Depth changes evenly along the line. For a level face at z = 5 and a line from z = 5 to
        // 3, it is 2t, and the line is hidden from t = 0.01.
        keepNotNegative(part, occluder.depthOf(from) - kSkin, occluder.normal.dotProduct(from - to));
        if (part && part->length() > 0)
            hidden.push_back(*part);
    });
    if (hidden.empty())
        return {kSegmentRange};

    std::ranges::sort(hidden, {}, &AcGeInterval::lowerBound);
    // An empty part at the end closes the last gap, so the loop needs no step after it.
    hidden.emplace_back(1, 1);
    const double length = (to - from).xy().length();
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
