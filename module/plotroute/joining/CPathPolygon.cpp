/*
 * Path data is turned into polygons in the coordinates of the content and back into operators,
 * with the same offset added on reading and taken off on writing. In between, the polygons can be
 * measured and tidied. The edge from the last vertex to the first is implied throughout, so no
 * polygon needs to store its start twice.
 */
#include "module/plotroute/joining/CPathPolygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sheetwright {
namespace {

using folium::fixedToFloat;
using folium::floatToFixed;
using folium::Point;

/// The edge that leaves a vertex, counting on round the polygon.
Point edgeFrom(const std::vector<Point>& vertices, std::size_t index) {
    // Both indices wrap, since turnsOnce() also asks for the edge after the last one. The list
    // must not be empty.
    const Point& from = vertices[index % vertices.size()];
    const Point& to = vertices[(index + 1) % vertices.size()];
    return {to.x - from.x, to.y - from.y};
}

} // namespace

double CPathPolygon::area() const {
    double doubled = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Point edge = edgeFrom(vertices, i);
        // Each term is the cross product of a vertex, seen from the first one, with its edge.
        // Working from the first vertex keeps the numbers small far from the origin and does not
        // change the sum. A square of side 2 gives 0 + 4 + 4 + 0 = 8, so its area is 4.
        doubled += (vertices[i].x - vertices[0].x) * edge.y - (vertices[i].y - vertices[0].y) * edge.x;
    }
    return doubled / 2;
}

double CPathPolygon::perimeter() const {
    double length = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Point edge = edgeFrom(vertices, i);
        length += std::sqrt(edge.x * edge.x + edge.y * edge.y);
    }
    return length;
}

bool CPathPolygon::turnsOnce() const {
    if (vertices.size() <= 3)
        return true;
    double turned = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Point in = edgeFrom(vertices, i);
        const Point out = edgeFrom(vertices, i + 1);
        // This is the signed angle between two edges, positive for a left turn. A repeated vertex
        // would make an edge without a direction, so dropRepeats() has to run first.
        turned += std::atan2(in.x * out.y - in.y * out.x, in.x * out.x + in.y * out.y);
    }
    // A square turns 4 times 90 degrees, one full round. In a figure of eight the turns cancel to
    // 0, and a five-pointed star drawn in one stroke makes two rounds, so both give false.
    return std::lround(std::abs(turned) / (2 * std::numbers::pi)) == 1;
}

void CPathPolygon::dropRepeats() {
    const std::size_t count = vertices.size();
    vertices.erase(std::unique(vertices.begin(), vertices.end()), vertices.end());
    // The last vertex also comes just before the first. One removal is enough, because std::unique
    // has left no equal neighbours.
    if (vertices.size() > 1 && vertices.back() == vertices.front())
        vertices.pop_back();
    // WritePolygons takes vertices 0 and 2 of a rectangle as opposite corners, which no longer
    // holds once a vertex has gone.
    isRectangle = isRectangle && vertices.size() == count;
}

std::optional<std::vector<CPathPolygon>> ReadPolygons(folium::PathData data, Point offset) {
    std::vector<CPathPolygon> polygons;
    Point start;
    bool isOpen = false;
    for (; !data.empty(); data = data.subspan(1 + folium::operandCount(data[0]))) {
        const auto position = [&] {
            return Point{fixedToFloat(data[1]) + offset.x, fixedToFloat(data[2]) + offset.y};
        };
        switch (data[0]) {
        case folium::kMoveTo:
            start = position();
            break;
        case folium::kLineTo:
            // A polygon begins at its first line, not at the move, so a move on its own leaves
            // nothing behind. A line after a close or a rectangle begins a new polygon at the last
            // start.
            if (!isOpen) {
                polygons.emplace_back().vertices.reserve(4);
                polygons.back().vertices.push_back(start);
            }
            polygons.back().vertices.push_back(position());
            break;
        case folium::kRectangle: {
            start = position();
            const Point far{start.x + fixedToFloat(data[3]), start.y + fixedToFloat(data[4])};
            polygons.push_back({{start, {far.x, start.y}, far, {start.x, far.y}}, true});
            break;
        }
        case folium::kClosePath:
            break;
        default:
            return std::nullopt;
        }
        isOpen = data[0] == folium::kLineTo;
    }
    // A move and a single line leave two vertices, which enclose no area.
    std::erase_if(polygons, [](const CPathPolygon& polygon) { return polygon.vertices.size() <= 2; });
    return polygons;
}

std::vector<folium::PathWord> WritePolygons(const std::vector<CPathPolygon>& polygons, Point offset) {
    std::vector<folium::PathWord> data;
    const auto add = [&](folium::PathOperator op, Point point) {
        // Moves and lines take three words each and a close takes one, so a triangle comes to 10
        // words.
        data.insert(data.end(), {op, floatToFixed(point.x - offset.x), floatToFixed(point.y - offset.y)});
    };
    for (const auto& [vertices, isRectangle] : polygons) {
        add(isRectangle ? folium::kRectangle : folium::kMoveTo, vertices[0]);
        if (isRectangle) {
            data.push_back(floatToFixed(vertices[2].x - vertices[0].x));
            data.push_back(floatToFixed(vertices[2].y - vertices[0].y));
            continue;
        }
        for (std::size_t i = 1; i < vertices.size(); ++i)
            add(folium::kLineTo, vertices[i]);
        data.push_back(folium::kClosePath);
    }
    return data;
}

} // namespace sheetwright
