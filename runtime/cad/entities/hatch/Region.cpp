/*
 * Does the plane geometry of fills: which rings lie inside others, turned axes, and the sides that
 * a level line meets. Ring tests and sweeps share `forEachRisingSide`, so they drop level sides
 * alike, and both treat a side as holding its lower end but not its upper one.
 * `withoutDeeperIslands` narrows its candidates with a `BoxTree` before it tests points. A `Sweep`
 * uses up its sides as it rises, so another pass needs a new one.
 */
#include "runtime/cad/entities/hatch/Region.h"

#include "runtime/cad/entities/hatch/BoxTree.h"

#include <algorithm>
#include <cmath>

namespace sheetwright::hatch {
namespace {

template <class Visit>
void forEachRisingSide(const Ring& ring, Visit visit) {
    // Level sides are left out, since `Side::xAt` would divide by zero for them.
    for (std::size_t i = 0, previous = ring.size() - 1; i < ring.size(); previous = i++) {
        if (ring[previous].y < ring[i].y)
            visit(Side{ring[previous], ring[i]});
        else if (ring[i].y < ring[previous].y)
            visit(Side{ring[i], ring[previous]});
    }
}

bool surrounds(const Ring& ring, const AcGePoint2d& point) {
    bool inside = false;
    forEachRisingSide(ring, [&](const Side& side) {
        // The half-open range counts a corner shared by two rising sides once: at y = 5, of sides
        // from 0 to 5 and 5 to 10, the second alone counts.
        if (side.low.y <= point.y && point.y < side.high.y && side.xAt(point.y) < point.x)
            inside = !inside;
    });
    return inside;
}

// Islands may touch the ring around them, so several of their points vote.
bool surrounds(const Ring& outer, const Ring& inner) {
    constexpr std::size_t kVoters = 7;
    // An island of 20 points gives a step of 2 and so 10 votes; a tie counts as inside.
    const std::size_t step = std::max<std::size_t>(1, inner.size() / kVoters);
    int balance = 0;
    for (std::size_t i = 0; i < inner.size(); i += step)
        balance += surrounds(outer, inner[i]) ? 1 : -1;
    return balance >= 0;
}

} // namespace

Box boxOf(const Ring& ring) {
    Box box;
    for (const AcGePoint2d& point : ring)
        box.addPoint(point);
    return box;
}

Box boxOf(const Region& region) {
    Box box;
    for (const Ring& ring : region)
        for (const AcGePoint2d& point : ring)
            box.addPoint(point);
    return box;
}

Region withoutDeeperIslands(Region region, int depth) {
    std::vector<Box> boxes;
    for (const Ring& ring : region)
        boxes.push_back(boxOf(ring));
    const BoxTree tree(boxes);

    // Only a ring whose box holds the island's can surround it.
    const auto isShallow = [&](std::size_t inner) {
        int around = 0;
        tree.forEachHolder(boxes[inner], [&](std::size_t outer) {
            // Rings whose boxes hold each other, the island itself among them, do not count as
            // lying around it.
            around += !boxes[inner].contains(boxes[outer]) && surrounds(region[outer], region[inner]);
            return around <= depth;
        });
        return around <= depth;
    };
    // Rings are moved out only after all the tests, which still need the points of every ring.
    std::vector<std::size_t> shallow;
    for (std::size_t i = 0; i < region.size(); ++i)
        if (isShallow(i))
            shallow.push_back(i);

    Region kept;
    for (const std::size_t i : shallow)
        kept.push_back(std::move(region[i]));
    return kept;
}

Frame::Frame(const AcGePoint2d& origin, double angle)
    : origin_(origin), cos_(std::cos(angle)), sin_(std::sin(angle)) {}

AcGePoint2d Frame::toLocal(const AcGePoint2d& point) const {
    const double dx = point.x - origin_.x;
    const double dy = point.y - origin_.y;
    return {dx * cos_ + dy * sin_, dy * cos_ - dx * sin_};
}

Region Frame::toLocal(Region region) const {
    for (Ring& ring : region)
        for (AcGePoint2d& point : ring)
            point = toLocal(point);
    return region;
}

Sweep::Sweep(const Region& region) {
    for (const Ring& ring : region)
        forEachRisingSide(ring, [&](const Side& side) { waiting_.push_back(side); });
    std::ranges::sort(waiting_, std::greater(), [](const Side& side) { return side.low.y; });
}

const std::vector<Side>& Sweep::sidesAt(double y) {
    // A side dropped below does not come back, which is why the heights may not fall from call to
    // call.
    for (; !waiting_.empty() && waiting_.back().low.y <= y; waiting_.pop_back())
        met_.push_back(waiting_.back());
    // A side that lies wholly between two heights comes in and leaves within the same call.
    std::erase_if(met_, [y](const Side& side) { return side.high.y <= y; });
    std::ranges::sort(met_, std::less(), [y](const Side& side) { return side.xAt(y); });
    return met_;
}

} // namespace sheetwright::hatch
