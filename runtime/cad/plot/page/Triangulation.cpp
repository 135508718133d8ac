/*
 * Cuts the area within an odd number of rings into triangles, or gives up where rings touch, cross
 * or are too large. Rings are first rounded to whole steps, so that each test of sides is exact.
 * Loops at even depth are outlines and run to the left; those at odd depth are holes and run to
 * the right. Each outline is joined with its holes into a single loop by cuts, from which ears are
 * then clipped one by one. The corners keep their z, so the triangles also serve to tell what
 * hides what.
 */
#include "runtime/cad/plot/page/Triangulation.h"

#include "runtime/system/Limits.h"

#include <algorithm>
#include <cmath>

namespace sheetwright::plot {
namespace {

/// On the grid to which the page rounds, where every test of sides is exact.
struct Corner {
    std::int64_t x = 0;
    std::int64_t y = 0;
    double z = 0;

    static constexpr double kStepsPerPoint = 1000;

    // Depth does not count: corners at one place on the page are the same corner.
    bool operator==(const Corner& other) const { return x == other.x && y == other.y; }
    AcGePoint3d point() const { return {double(x) / kStepsPerPoint, double(y) / kStepsPerPoint, z}; }
};

using Loop = std::vector<Corner>;

const Corner& after(const Loop& loop, std::size_t index) {
    return loop[index + 1 == loop.size() ? 0 : index + 1];
}

const Corner& before(const Loop& loop, std::size_t index) {
    return loop[(index == 0 ? loop.size() : index) - 1];
}

/// 1 for a turn to the left, -1 to the right, 0 straight on.
int turn(const Corner& a, const Corner& b, const Corner& c) {
    // Coordinates stay within 1e9 steps either way, so a difference is at most 2e9, a product 4e18
    // and the whole 8e18, which still fits into 64 bits.
    const std::int64_t cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return (cross > 0) - (cross < 0);
}

bool sidesMeet(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
    const auto overlap = [&](auto axis) {
        return std::max(a.*axis, b.*axis) >= std::min(c.*axis, d.*axis) &&
               std::max(c.*axis, d.*axis) >= std::min(a.*axis, b.*axis);
    };
    // Touching counts as meeting. For sides on one straight line all four turns are 0, and only
    // the overlap of their extents tells whether they meet.
    return overlap(&Corner::x) && overlap(&Corner::y) && turn(a, b, c) * turn(a, b, d) <= 0 &&
           turn(c, d, a) * turn(c, d, b) <= 0;
}

/// Sides that end in one of the two corners do not count.
bool meetsAnySide(const Corner& a, const Corner& b, const Loop& loop) {
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Corner& c = loop[i];
        const Corner& d = after(loop, i);
        // Corners are compared by place, not by index, since a cut puts the same corner into the
        // outline twice.
        if (sidesMeet(a, b, c, d) && c != a && c != b && d != a && d != b)
            return true;
    }
    return false;
}

bool areApartAndSimple(std::span<const Loop> loops) {
    Loop all;
    for (const Loop& loop : loops)
        all.insert(all.end(), loop.begin(), loop.end());
    // Sorting brings equal corners together, whichever loops they come from. They must be found
    // here, because the test of sides passes over those that share a corner.
    std::ranges::sort(all, {}, [](const Corner& corner) { return std::pair(corner.x, corner.y); });
    if (std::adjacent_find(all.begin(), all.end()) != all.end())
        return false;

    for (std::size_t first = 0; first < loops.size(); ++first)
        for (std::size_t i = 0; i < loops[first].size(); ++i)
            for (const Loop& other : loops.subspan(first))
                if (meetsAnySide(loops[first][i], after(loops[first], i), other))
                    return false;
    return true;
}

bool surrounds(const Loop& loop, const Corner& corner) {
    bool isInside = false;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Corner& from = loop[i];
        const Corner& to = after(loop, i);
        // Counts the sides that a ray to the right crosses. A corner level with the ray belongs to
        // one half only, so passing through it is not counted twice. In a square from 0 to 10, a
        // ray from (5, 5) crosses just the right side, and one crossing means inside.
        if ((from.y <= corner.y) != (to.y <= corner.y))
            isInside ^= turn(from, to, corner) == (to.y > from.y ? 1 : -1);
    }
    return isInside;
}

/// Starts the loop at its corner furthest to the right, and makes it run the given way.
void orient(Loop& loop, int direction) {
    // The corner furthest to the right always sticks out, so the turn there tells which way the
    // whole loop runs. Reversing leaves it in first place, where bridge expects it.
    std::ranges::rotate(
        loop, std::ranges::max_element(loop, {}, [](const Corner& c) { return std::pair(c.x, c.y); }));
    if (turn(loop.back(), loop[0], loop[1]) != direction)
        std::reverse(loop.begin() + 1, loop.end());
}

bool opensToward(const Loop& loop, std::size_t index, const Corner& target) {
    // The inside lies to the left. At a corner that sticks out the target must be left of both
    // sides, at one that points inward left of either. Where a cut has doubled a corner, this
    // picks the copy whose angle faces the hole.
    const bool leftOfIncoming = turn(before(loop, index), loop[index], target) > 0;
    const bool leftOfOutgoing = turn(loop[index], after(loop, index), target) > 0;
    const bool isConvex = turn(before(loop, index), loop[index], after(loop, index)) > 0;
    return isConvex ? leftOfIncoming && leftOfOutgoing : leftOfIncoming || leftOfOutgoing;
}

/// Makes the first hole part of the outline, by a cut to the nearest corner that it sees. The outline then
/// starts where the cut returns, so that the triangle which closes the hole tends to be the last.
bool bridge(Loop& outline, std::span<const Loop> holes) {
    const Corner& start = holes.front().front();
    const auto distance = [&](std::size_t i) {
        return std::hypot(outline[i].x - start.x, outline[i].y - start.y);
    };
    // The holes include the one being joined and those still to come; earlier ones are already
    // part of the outline.
    const auto isCrossed = [&](const Corner& end) {
        return meetsAnySide(start, end, outline) ||
               std::ranges::any_of(holes, [&](const Loop& hole) { return meetsAnySide(start, end, hole); });
    };
    std::optional<std::size_t> nearest;
    for (std::size_t i = 0; i < outline.size(); ++i)
        if ((!nearest || distance(i) < distance(*nearest)) && opensToward(outline, i, start) &&
            !isCrossed(outline[i]))
            nearest = i;
    if (!nearest)
        return false;

    // Outline A B C D with the cut at C and hole h0 h1 h2 becomes C D A B C h0 h1 h2 h0. The cut
    // is run along both ways, and the loop gains two corners besides those of the hole.
    std::ranges::rotate(outline, outline.begin() + std::ptrdiff_t(*nearest));
    outline.push_back(outline.front());
    outline.insert(outline.end(), holes.front().begin(), holes.front().end());
    outline.push_back(start);
    return true;
}

bool isEar(const Loop& loop, std::size_t index) {
    const Corner& a = before(loop, index);
    const Corner& b = loop[index];
    const Corner& c = after(loop, index);
    // A corner on the edge of the triangle spoils the ear as well. Copies of its own three corners
    // do not, or no ear could be cut beside a bridge.
    return turn(a, b, c) > 0 && std::ranges::none_of(loop, [&](const Corner& other) {
               return turn(c, a, other) >= 0 && turn(a, b, other) >= 0 && turn(b, c, other) >= 0 &&
                      other != a && other != b && other != c;
           });
}

/// Ears come off the outside, so in reverse they grow from one triangle.
bool appendEars(Loop loop, std::vector<Triangle>& triangles) {
    const std::ptrdiff_t first = std::ssize(triangles);
    // After an ear is removed the index already points to the next corner, and moving on skips
    // that one, which spreads the ears around the loop. A full round without an ear ends the
    // search.
    for (std::size_t index = 0, misses = 0; loop.size() > 2; index = (index + 1) % loop.size()) {
        if (isEar(loop, index)) {
            triangles.push_back(
                {before(loop, index).point(), loop[index].point(), after(loop, index).point()});
            loop.erase(loop.begin() + std::ptrdiff_t(index));
            misses = 0;
        } else if (++misses > loop.size()) {
            return false;
        }
    }
    // Only this part's triangles are turned round; those of earlier parts stay in place.
    std::reverse(triangles.begin() + first, triangles.end());
    return true;
}

std::vector<Loop> loopsOf(Rings rings) {
    const auto steps = [](double value) {
        constexpr double kFarthest = 1e6;
        // The limits keep the products in turn from overflowing. An undefined value ends up at the
        // upper limit, because fmin returns its other argument.
        return std::llround(std::fmax(std::fmin(value, kFarthest), -kFarthest) * Corner::kStepsPerPoint);
    };
    std::vector<Loop> loops;
    for (const Ring& ring : rings) {
        Loop loop;
        for (const AcGePoint3d& point : ring)
            if (const Corner corner{steps(point.x), steps(point.y), point.z};
                loop.empty() || corner != loop.back())
                loop.push_back(corner);
        // A ring may repeat its first point at the end, which would make a side of no length.
        if (loop.size() > 1 && loop.back() == loop.front())
            loop.pop_back();
        if (loop.size() > 2)
            loops.push_back(std::move(loop));
    }
    return loops;
}

/// How many of the others surround each loop.
std::vector<int> depthsOf(const std::vector<Loop>& loops) {
    std::vector<int> depths;
    // One corner of a loop speaks for all of it, as the loops are known by now not to touch or
    // cross.
    for (const Loop& inner : loops)
        depths.push_back(int(std::ranges::count_if(
            loops, [&](const Loop& outer) { return &outer != &inner && surrounds(outer, inner.front()); })));
    return depths;
}

bool appendPart(Loop outline, std::vector<Loop> holes, std::vector<Triangle>& triangles) {
    // From the right, so that no hole yet to come blocks the way to the outline.
    std::ranges::stable_sort(holes, std::greater(), [](const Loop& hole) { return hole.front().x; });
    for (std::size_t i = 0; i < holes.size(); ++i)
        if (!bridge(outline, std::span(holes).subspan(i)))
            return false;
    return appendEars(std::move(outline), triangles);
}

} // namespace

std::optional<std::vector<Triangle>> triangulate(Rings rings) {
    std::size_t cornerCount = 0;
    for (const Ring& ring : rings)
        cornerCount += ring.size();
    // Tested first, before any work that grows with the square of this number.
    if (cornerCount > limits::kMaxTriangulatedCorners)
        return std::nullopt;

    std::vector<Loop> loops = loopsOf(rings);
    if (!areApartAndSimple(loops))
        return std::nullopt;
    const std::vector<int> depths = depthsOf(loops);
    for (std::size_t i = 0; i < loops.size(); ++i)
        orient(loops[i], depths[i] % 2 == 0 ? 1 : -1);

    std::vector<Triangle> triangles;
    for (std::size_t outer = 0; outer < loops.size(); ++outer) {
        if (depths[outer] % 2 != 0)
            continue;
        std::vector<Loop> holes;
        // Only holes directly inside count. Of three nested squares, at depths 0, 1 and 2, the
        // first takes the second as its hole, and the third is an outline of its own.
        for (std::size_t i = 0; i < loops.size(); ++i)
            if (depths[i] == depths[outer] + 1 && surrounds(loops[outer], loops[i].front()))
                holes.push_back(loops[i]);
        if (!appendPart(loops[outer], std::move(holes), triangles))
            return std::nullopt;
    }
    return triangles;
}

} // namespace sheetwright::plot
