/*
 * Works out, from the places where outlines pass over or under other areas, which area covers
 * which, and lists the areas so that the covered come first. Mean depth only chooses among areas
 * that no such finding puts in order. The search runs on a stack of its own rather than by
 * recursion, so long chains of overlaps do not use up the call stack.
 */
#include "runtime/cad/plot/page/PaintingOrder.h"

#include "runtime/system/Limits.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace sheetwright::plot {
namespace {

using Numbers = std::vector<std::size_t>;

AcGePoint3d middleOf(const Ring& ring) {
    AcGeVector3d sum;
    for (const AcGePoint3d& point : ring)
        sum += point.asVector();
    return AcGePoint3d() + sum / double(ring.size());
}

/// Rounded, so that areas at one depth keep their order.
double meanNearness(const Ring& ring) {
    const double z = middleOf(ring).z;
    // A depth that is not finite counts as 0, since an undefined number would break the ordering
    // that the sort relies on.
    return std::isfinite(z) ? std::round(100 * z) : 0;
}

/// For each area, those that it covers somewhere.
std::vector<Numbers> coveredAreas(std::span<const AreaOutline> areas, const Occluders& occluders) {
    // Within one plane a face lies below anything that is not a face, and otherwise the area with
    // the higher number is on top.
    const auto layerOf = [&](std::size_t area) { return std::pair(!areas[area].isFace, area); };
    std::vector<Numbers> covered(areas.size());
    std::size_t count = 0;
    // The limit is tested between areas, so the last one may exceed it. Overlaps not looked at by
    // then are left to mean depth.
    for (std::size_t area = 0; area < areas.size() && count < limits::kMaxAreaOverlaps; ++area) {
        const Ring& ring = areas[area].ring;
        const AcGePoint3d middle = middleOf(ring);
        for (std::size_t i = 0; i < ring.size(); ++i)
            for (const auto [other, side] :
                 occluders.passings(ring[i], ring[(i + 1) % ring.size()], middle)) {
                const bool isOnTop = side == Occluders::Side::InPlane ? layerOf(area) > layerOf(other)
                                                                      : side == Occluders::Side::InFront;
                covered[isOnTop ? area : other].push_back(isOnTop ? other : area);
                ++count;
            }
    }
    return covered;
}

} // namespace

std::vector<std::size_t> paintingOrder(std::span<const AreaOutline> areas, const Occluders& occluders) {
    std::vector<double> nearness;
    for (const AreaOutline& area : areas)
        nearness.push_back(meanNearness(area.ring));
    const auto farthestLast = [&](Numbers& numbers) {
        std::ranges::sort(numbers, std::greater(),
                          [&](std::size_t area) { return std::pair(nearness[area], area); });
    };

    // An area waits, under those that it covers, until they are painted.
    enum class State { Unseen, Waiting, Painted };
    std::vector<State> states(areas.size());
    std::vector<Numbers> covered = coveredAreas(areas, occluders);
    Numbers pending(areas.size());
    std::iota(pending.begin(), pending.end(), 0);
    farthestLast(pending);

    Numbers order;
    // Say floor 0 has nearness 500, and chair 1, with 300, covers it. The chair is on top of the
    // stack, starts to wait and pushes the floor, so the order is 0, 1.
    while (!pending.empty()) {
        const std::size_t area = pending.back();
        if (states[area] == State::Unseen) {
            states[area] = State::Waiting;
            farthestLast(covered[area]);
            // Areas already waiting are left out, which is what breaks a circle of areas that
            // cover each other.
            std::ranges::copy_if(covered[area], std::back_inserter(pending),
                                 [&](std::size_t other) { return states[other] == State::Unseen; });
            continue;
        }
        // An area can be on the stack several times. The first to be finished lists it, and the
        // others are just dropped.
        if (std::exchange(states[area], State::Painted) == State::Waiting)
            order.push_back(area);
        pending.pop_back();
    }
    return order;
}

} // namespace sheetwright::plot
