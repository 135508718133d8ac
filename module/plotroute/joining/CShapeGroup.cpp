#include "module/plotroute/joining/CShapeGroup.h"

#include "module/plotroute/joining/CGridPointLocator.h"
#include "runtime/system/Limits.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numeric>
#include <utility>

namespace sheetwright {
namespace {

/// In points. A shape this thin may have been turned over by the rounding of its vertices.
constexpr double kSliverWidth = 0.002;

/// A vertex in a ring, which also stands for the edge to the next one. The inside is on the edge's left.
struct CPathVertex : PointRecord {
    std::size_t shape = 0;
    CPathVertex* next = nullptr; ///< null once the edge is gone
    CPathVertex* previous = nullptr;
};

void link(CPathVertex& from, CPathVertex& to) {
    from.next = &to;
    to.previous = &from;
}

/// Takes out two edges that run opposite ways between the same points. That makes one ring of two, or parts a
/// ring at its bridge into an outline and a hole.
void splice(CPathVertex& edge, CPathVertex& twin) {
    CPathVertex& beforeTwin = *twin.previous;
    CPathVertex& afterEdge = *edge.next;
    link(*edge.previous, *twin.next);
    link(beforeTwin, afterEdge);
    edge.next = twin.next = nullptr;
}

folium::Rect boxOf(const CShapeGroup& group) {
    folium::Rect box = folium::Rect::none();
    for (const CPathShape& shape : group)
        for (const CPathPolygon& polygon : shape.polygons)
            for (const folium::Point vertex : polygon.vertices)
                box.add(vertex);
    return box;
}

class Joiner {
public:
    explicit Joiner(CShapeGroup& group) : group_(group), locator_(boxOf(group)), absorbers_(group.size()) {
        std::iota(absorbers_.begin(), absorbers_.end(), 0);
    }

    void join() {
        for (std::size_t shape = 0; shape < group_.size(); ++shape)
            addShape(shape);
        for (CPathVertex& edge : vertices_)
            spliceOrKeep(edge);
        collectOutlines();
    }

private:
    void addShape(std::size_t index) {
        std::vector<CPathPolygon>& polygons = group_[index].polygons;
        double area = 0;
        double perimeter = 0;
        for (CPathPolygon& polygon : polygons) {
            polygon.dropRepeats();
            area += polygon.area();
            perimeter += polygon.perimeter();
        }
        const bool rulesAgree = polygons.size() == 1 && polygons.front().turnsOnce();
        if (!rulesAgree && !(group_[index].fillsByWinding && polygons.size() > 1))
            return;

        // A sliver most likely runs the same way as the piece before it.
        if (2 * std::abs(area) > kSliverWidth * perimeter)
            runsClockwise_ = area < 0;
        for (const CPathPolygon& polygon : polygons)
            addRing(polygon.vertices, index);
    }

    void addRing(const std::vector<folium::Point>& points, std::size_t shape) {
        if (points.size() <= 2)
            return;
        const std::size_t first = vertices_.size();
        for (std::size_t i = 0; i < points.size(); ++i)
            vertices_.push_back({points[runsClockwise_ ? points.size() - 1 - i : i], shape});
        for (std::size_t i = 0; i < points.size(); ++i)
            link(vertices_[first + i], vertices_[first + (i + 1) % points.size()]);
    }

    /// The locator holds the edges that still wait for their twin.
    void spliceOrKeep(CPathVertex& edge) {
        CPathVertex* twin = findTwin(edge);
        if (!twin)
            return locator_.insert(edge);
        locator_.remove(*twin);
        unite(edge.shape, twin->shape);
        splice(edge, *twin);
    }

    CPathVertex* findTwin(const CPathVertex& edge) {
        const folium::Point end = *edge.next;
        PointRecord* record = locator_.find(end);
        for (int tried = 0; record && tried < limits::kMaxEdgesAtOnePoint; ++tried) {
            auto& candidate = static_cast<CPathVertex&>(*record);
            if (candidate.next->x == edge.x && candidate.next->y == edge.y)
                return &candidate;
            record = locator_.findNext(end);
        }
        return nullptr;
    }

    /// The first shape of the area to which this one belongs.
    std::size_t absorberOf(std::size_t shape) {
        while (absorbers_[shape] != shape)
            shape = absorbers_[shape] = absorbers_[absorbers_[shape]];
        return shape;
    }

    void unite(std::size_t one, std::size_t other) {
        const auto [first, later] = std::minmax({absorberOf(one), absorberOf(other)});
        absorbers_[later] = first;
        for (const std::size_t shape : {first, later}) {
            group_[shape].isJoined = true;
            group_[shape].polygons.clear();
        }
    }

    void collectOutlines() {
        for (CPathVertex& start : vertices_) {
            CPathShape& shape = group_[absorberOf(start.shape)];
            if (!start.next || !shape.isJoined)
                continue;
            CPathPolygon outline;
            for (CPathVertex* vertex = &start; vertex->next; vertex = std::exchange(vertex->next, nullptr))
                outline.vertices.push_back(*vertex);
            shape.polygons.push_back(std::move(outline));
        }
    }

    CShapeGroup& group_;
    std::deque<CPathVertex> vertices_;
    CGridPointLocator locator_;
    std::vector<std::size_t> absorbers_;
    bool runsClockwise_ = false;
};

} // namespace

void JoinShapeGroup(CShapeGroup& group) {
    if (group.size() > 1 || (group.size() == 1 && group.front().polygons.size() > 1))
        Joiner(group).join();
}

} // namespace sheetwright
