// Entities for test drawings, as the DXF groups that another program would write.
#pragma once

#include "tests/support/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace sheetwright::test {

struct Tag {
    Tag(int code, std::string value) : code(code), value(std::move(value)) {}
    Tag(int code, const char* value) : code(code), value(value) {}
    Tag(int code, int value);
    Tag(int code, double value);

    int code;
    std::string value;
};

using Tags = std::vector<Tag>;

Tags operator+(Tags first, const Tags& second);

/// The groups `code`, `code + 10` and `code + 20`.
Tags pointTags(int code, Point point);

/// Every name stands for one handle, so that one object can point to another before it is written.
std::string handleOf(std::string_view name);
std::string layerHandle(std::string_view layer);
std::string blockHandle(std::string_view block);

/// An entity, built in one expression: `line({0, 0}, {10, 0}).on("Walls").colour(1)`.
struct Entity {
    std::string type;
    Tags tags; ///< Its own groups, from its subclass marker on.
    std::string layer = "0";
    std::string handle;
    Tags common;                   ///< Groups that every entity may have.
    std::vector<Entity> followers; ///< Vertices or attributes; SEQEND is added.
    std::string extensionDictionary;

    Entity on(std::string layerName) const;
    Entity colour(int index) const { return withCommon({{62, index}}); }
    Entity linetype(std::string name) const { return withCommon({{6, std::move(name)}}); }
    Entity lineWeight(int hundredthsOfMillimetre) const {
        return withCommon({{370, hundredthsOfMillimetre}});
    }
    Entity withCommon(const Tags& more) const;
    Entity with(const Tags& more) const;
    Entity linkedTo(const std::string& target, const std::string& subLocation = {}) const;
    Entity followedBy(std::vector<Entity> entities) const;

    /// Gives it the handle `handleOf(name)`.
    Entity named(std::string_view name) const;
};

using Entities = std::vector<Entity>;

struct Vertex {
    double x = 0;
    double y = 0;
    double bulge = 0;
    double startWidth = 0;
    double endWidth = 0;
};

using Vertices = std::vector<Vertex>;

Vertices square(double side, Point centre = {});

Entity point(Point position);
Entity line(Point from, Point to);
Entity circle(Point centre, double radius);
Entity arc(Point centre, double radius, double startDegrees, double endDegrees);
Entity polyline(const Vertices& vertices);
Entity closedPolyline(const Vertices& vertices);
/// Its linetype runs on across the vertices.
Entity polylineWithOnePattern(const Vertices& vertices);
Entity solid(const Vertices& cornersInTurn);
Entity solidHatch(const std::vector<Vertices>& loops);
Entity text(std::string content, Point position, double height);
Entity mtext(std::string content, Point position, double height);

struct Placement {
    Point position;
    double degrees = 0;
    Point scale{1, 1, 1};
};

Entity insert(std::string block, const Placement& placement = {});

struct View {
    Point centre{210, 148.5}; ///< On the paper.
    double width = 200;
    double height = 150;
    Point modelCentre; ///< In the view's own plane, after the twist.
    double scale = 1;  ///< Paper units per model unit.
    double twistDegrees = 0;
    Point direction{0, 0, 1};
    Point target;
    int flags = 0;
    std::string clipEntity; ///< As given to `Entity::named`.
    std::vector<std::string> frozenLayers;
};

Entity viewport(const View& view = {});

} // namespace sheetwright::test
