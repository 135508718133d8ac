/*
 * Turns plain values into DXF entities, held as a type name and a flat list of group codes with
 * text values. The builders put the subclass marker first and the data after it, and leave the
 * handle empty until `named` sets it. The modifiers are const and return a changed copy, so calls
 * can be chained and a base entity reused. Objects point to one another through handles hashed
 * from names, which needs no registry but does need the same spelling on both sides.
 */
#include "tests/support/Entities.h"

#include <fmt/core.h>

namespace sheetwright::test {
namespace {

// Group 90 must equal the number of vertices that follow. Widths and bulge belong to the vertex
// whose 10 and 20 came last, so they are written straight after it and left out when zero.
Entity lightPolyline(const Vertices& vertices, int flags) {
    Tags tags{{100, "AcDbPolyline"}, {90, static_cast<int>(vertices.size())}, {70, flags}};
    for (const Vertex& vertex : vertices) {
        tags.insert(tags.end(), {{10, vertex.x}, {20, vertex.y}});
        // One width that isn't zero writes both, so a taper from 2 to 0 gives 40 = 2 and 41 = 0.
        if (vertex.startWidth != 0 || vertex.endWidth != 0)
            tags.insert(tags.end(), {{40, vertex.startWidth}, {41, vertex.endWidth}});
        if (vertex.bulge != 0)
            tags.emplace_back(42, vertex.bulge);
    }
    return {"LWPOLYLINE", tags};
}

} // namespace

Tag::Tag(int code, int value) : Tag(code, std::to_string(value)) {}

Tag::Tag(int code, double value) : Tag(code, fmt::format("{}", value)) {}

// Taking `first` by value leaves the caller's list alone and lets a chain of sums reuse a
// temporary. Order is kept, which matters because DXF groups are read in sequence.
Tags operator+(Tags first, const Tags& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Code 10 gives groups 10, 20 and 30; code 210 gives 210, 220 and 230.
Tags pointTags(int code, Point point) {
    return {{code, point.x}, {code + 10, point.y}, {code + 20, point.z}};
}

// With a 64-bit hash, the shift leaves 40 bits, which fill ten hex digits behind the leading 1.
// The hash is only sure to repeat within one run of the program, so handles must not be stored as
// expected values.
std::string handleOf(std::string_view name) {
    // Far above the handles that are counted out.
    return fmt::format("1{:010X}", std::hash<std::string_view>{}(name) >> 24);
}

// The prefix follows the "table name" pattern of `Drawing::record`, and keeps a layer and a block
// of the same name apart.
std::string layerHandle(std::string_view layer) {
    return handleOf(fmt::format("LAYER {}", layer));
}

std::string blockHandle(std::string_view block) {
    return handleOf(fmt::format("BLOCK_RECORD {}", block));
}

Entity Entity::on(std::string layerName) const {
    Entity changed = *this;
    changed.layer = std::move(layerName);
    return changed;
}

Entity Entity::withCommon(const Tags& more) const {
    Entity changed = *this;
    changed.common = common + more;
    return changed;
}

Entity Entity::with(const Tags& more) const {
    Entity changed = *this;
    changed.tags = tags + more;
    return changed;
}

// Group 1001 opens extended data, which ends a DXF entity. Call this after `with` and
// `followedBy`, since both append ordinary groups to the same list.
Entity Entity::linkedTo(const std::string& target, const std::string& subLocation) const {
    return with(
        {{1001, "PE_URL"}, {1000, target}, {1002, "{"}, {1000, "A link"}, {1000, subLocation}, {1002, "}"}});
}

// Group 66 announces that more entities belong to this one. A second call replaces the followers
// and adds the group again.
Entity Entity::followedBy(std::vector<Entity> entities) const {
    Entity changed = with({{66, 1}});
    changed.followers = std::move(entities);
    return changed;
}

Entity Entity::named(std::string_view name) const {
    Entity changed = *this;
    changed.handle = handleOf(name);
    return changed;
}

// Corners run counter-clockwise from the lower left: side 10 around the origin starts at (-5, -5),
// then (5, -5). The first corner isn't repeated, so an outline needs `closedPolyline`.
Vertices square(double side, Point centre) {
    const double half = side / 2;
    return {{centre.x - half, centre.y - half},
            {centre.x + half, centre.y - half},
            {centre.x + half, centre.y + half},
            {centre.x - half, centre.y + half}};
}

Entity point(Point position) {
    return {"POINT", Tags{{100, "AcDbPoint"}} + pointTags(10, position)};
}

Entity line(Point from, Point to) {
    return {"LINE", Tags{{100, "AcDbLine"}} + pointTags(10, from) + pointTags(11, to)};
}

Entity circle(Point centre, double radius) {
    return {"CIRCLE", Tags{{100, "AcDbCircle"}} + pointTags(10, centre) + Tags{{40, radius}}};
}

Entity arc(Point centre, double radius, double startDegrees, double endDegrees) {
    return {"ARC",
            circle(centre, radius).tags + Tags{{100, "AcDbArc"}, {50, startDegrees}, {51, endDegrees}}};
}

Entity polyline(const Vertices& vertices) {
    return lightPolyline(vertices, 0);
}

Entity closedPolyline(const Vertices& vertices) {
    return lightPolyline(vertices, 1);
}

Entity polylineWithOnePattern(const Vertices& vertices) {
    return lightPolyline(vertices, 128);
}

Entity solid(const Vertices& cornersInTurn) {
    Tags tags{{100, "AcDbTrace"}};
    int code = 10;
    // DXF stores the last two corners of a solid crosswise, so corners given in turn are written
    // as 0, 1, 3, 2. With three corners, index 3 is held to 2 and the last is written twice. The
    // list must not be empty.
    for (const std::size_t index : {0U, 1U, 3U, 2U}) {
        const Vertex& corner = cornersInTurn[std::min(index, cornersInTurn.size() - 1)];
        tags = tags + pointTags(code++, {corner.x, corner.y});
    }
    return {"SOLID", tags};
}

Entity solidHatch(const std::vector<Vertices>& loops) {
    Tags tags = Tags{{100, "AcDbHatch"}} + pointTags(10, {}) + pointTags(210, {0, 0, 1}) +
                Tags{{2, "SOLID"}, {70, 1}, {71, 0}, {91, static_cast<int>(loops.size())}};
    for (const Vertices& loop : loops) {
        // Compares addresses, so `loop` must stay a reference; a copy would never match. The first
        // loop gets 3, external plus polyline, and later ones get 2, polyline alone.
        const bool outermost = &loop == &loops.front();
        tags.insert(tags.end(),
                    {{92, outermost ? 3 : 2}, {72, 1}, {73, 1}, {93, static_cast<int>(loop.size())}});
        for (const Vertex& vertex : loop)
            tags.insert(tags.end(), {{10, vertex.x}, {20, vertex.y}, {42, vertex.bulge}});
        tags.emplace_back(97, 0);
    }
    return {"HATCH", tags + Tags{{75, 0}, {76, 1}, {98, 0}}};
}

Entity text(std::string content, Point position, double height) {
    return {"TEXT",
            Tags{{100, "AcDbText"}} + pointTags(10, position) + Tags{{40, height}, {1, std::move(content)}}};
}

Entity mtext(std::string content, Point position, double height) {
    return {"MTEXT",
            Tags{{100, "AcDbMText"}} + pointTags(10, position) + Tags{{40, height}, {1, std::move(content)}}};
}

Entity insert(std::string block, const Placement& placement) {
    const Point scale = placement.scale;
    return {"INSERT", Tags{{100, "AcDbBlockReference"}, {2, std::move(block)}} +
                          pointTags(10, placement.position) +
                          Tags{{41, scale.x}, {42, scale.y}, {43, scale.z}, {50, placement.degrees}}};
}

Entity viewport(const View& view) {
    constexpr int kClippedByEntity = 0x10000;
    // Group 45 is the height of the view in model units: 150 on paper at scale 0.5 shows 300. The
    // scale must not be zero.
    Tags tags =
        Tags{{100, "AcDbViewport"}} + pointTags(10, view.centre) +
        Tags{{40, view.width}, {41, view.height}, {12, view.modelCentre.x}, {22, view.modelCentre.y}} +
        pointTags(16, view.direction) + pointTags(17, view.target) +
        Tags{{42, 50.0}, {45, view.height / view.scale}, {51, view.twistDegrees}};
    for (const std::string& layer : view.frozenLayers)
        tags.emplace_back(331, layerHandle(layer));
    // The clip bit and group 340 go together. The clipping entity must have got its handle through
    // `named` with this same string.
    tags.emplace_back(90, view.flags | (view.clipEntity.empty() ? 0 : kClippedByEntity));
    if (!view.clipEntity.empty())
        tags.emplace_back(340, handleOf(view.clipEntity));
    return {"VIEWPORT", tags};
}

} // namespace sheetwright::test
