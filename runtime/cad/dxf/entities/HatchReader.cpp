#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/dxf/CommonGroups.h"
#include "runtime/cad/dxf/entities/EntityReaders.h"
#include "runtime/cad/entities/hatch/AcDbHatch.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Text.h"

namespace sheetwright::dxf {
namespace {

using Edge = std::shared_ptr<const AcGeCurve2d>;

enum class EdgeKind { Line = 1, Arc, Ellipse, Spline };

// Producers disagree on what the ends of an elliptical edge are.
enum class EllipseEnds { Angles, Parameters };

template <class Arc>
std::shared_ptr<Arc> arcOf(const Groups& edge) {
    auto arc = std::make_shared<Arc>();
    arc->center = edge.point2d(10);
    arc->startAng = edge.radians(50);
    arc->endAng = edge.radians(51);
    arc->isClockWise = !edge.flag(73, true);
    return arc;
}

Edge ellipseOf(const Groups& edge, EllipseEnds ends) {
    auto ellipse = arcOf<AcGeEllipArc2d>(edge);
    ellipse->majorAxis = edge.point2d(11).asVector();
    ellipse->radiusRatio = std::abs(edge.real(40, 1));
    if (ends == EllipseEnds::Parameters) {
        ellipse->startAng = ellipseAngleAtParameter(ellipse->startAng, ellipse->radiusRatio);
        ellipse->endAng = ellipseAngleAtParameter(ellipse->endAng, ellipse->radiusRatio);
    }
    return ellipse;
}

Edge splineOf(const Groups& edge) {
    auto spline = std::make_shared<AcGeNurbCurve2d>();
    spline->degree = edge.integer(94, 3);
    spline->isPeriodic = edge.flag(74);
    spline->knots = edge.reals(40);
    spline->controlPoints = edge.points2d(10);
    spline->weights = edge.reals(42);
    spline->fitPoints = edge.points2d(11);
    spline->startTangent = edge.point2d(12).asVector();
    spline->endTangent = edge.point2d(13).asVector();
    return spline->inSpace()->extents().isValid() ? spline : nullptr;
}

Edge edgeOf(const Groups& edge, EllipseEnds ends) {
    switch (static_cast<EdgeKind>(edge.integer(72))) {
    case EdgeKind::Line:
        return std::make_shared<AcGeLineSeg2d>(edge.point2d(10), edge.point2d(11));
    case EdgeKind::Arc: {
        auto arc = arcOf<AcGeCircArc2d>(edge);
        arc->radius = std::abs(edge.real(40));
        return arc;
    }
    case EdgeKind::Ellipse:
        return ellipseOf(edge, ends);
    case EdgeKind::Spline:
        return splineOf(edge);
    }
    return nullptr;
}

std::vector<Edge> edgesOf(const Groups& loop, EllipseEnds ends) {
    std::vector<Edge> edges;
    for (const Groups& groups : loop.splitAt(72))
        if (Edge edge = edgeOf(groups, ends))
            edges.push_back(std::move(edge));
    return edges;
}

double gapsBetween(const std::vector<Edge>& edges) {
    double sum = 0;
    for (std::size_t i = 0; i < edges.size(); ++i)
        sum += edges[i]->endPoint().distanceTo(edges[(i + 1) % edges.size()]->startPoint());
    return sum;
}

std::vector<Edge> edgesOf(const Groups& loop) {
    std::vector<Edge> edges = edgesOf(loop, EllipseEnds::Angles);
    if (edges.size() < loop.count(72))
        warn("broken edge of a hatch left out");
    if (std::ranges::none_of(edges, [](const Edge& edge) { return edge->type() == AcGe::kEllipArc2d; }))
        return edges;
    std::vector<Edge> other = edgesOf(loop, EllipseEnds::Parameters);
    return gapsBetween(other) < gapsBetween(edges) ? other : edges;
}

AcDbHatch::Loop loopOf(const Groups& groups, const AcGeVector2d& offset) {
    AcDbHatch::Loop loop;
    loop.type = groups.integer(92);
    if (!(loop.type & AcDbHatch::kPolyline)) {
        loop.edges = edgesOf(groups);
        return loop;
    }
    for (const Groups& vertex : groups.splitAt(10)) {
        constexpr double kFlattestBulge = 1e-7;
        loop.vertices.push_back(vertex.point2d(10) + offset);
        loop.bulges.push_back(std::abs(vertex.real(42)) > kFlattestBulge ? vertex.real(42) : 0);
    }
    if (std::ranges::all_of(loop.bulges, [](double bulge) { return bulge == 0; }))
        loop.bulges = {};
    return loop;
}

// The loops end with whichever of the later parts comes first.
Groups boundaryOf(const Groups& hatch) {
    return hatch.from(91).from(92).before(75).before(76).before(78).before(98).before(450);
}

std::vector<hatch::PatternLine> patternOf(const Groups& hatch) {
    std::vector<hatch::PatternLine> pattern;
    for (const Groups& line : hatch.splitAt(53))
        pattern.push_back({.angle = line.radians(53),
                           .base = {line.real(43), line.real(44)},
                           .offset = {line.real(45), line.real(46)},
                           .dashes = line.reals(49)});
    return pattern;
}

// For a hatch that only names its pattern: the commonest one, slanted lines an eighth of an inch apart.
std::vector<hatch::PatternLine> standInPattern(const Groups& hatch, const AcDbDatabase& database) {
    if (hatch.raw(2) != "ANSI31")
        warn("hatch without a pattern definition drawn with plain lines");
    const double angle = hatch.radians(52) + kPi / 4;
    const double spacing = hatch.real(41, 1) * (database.isMetric() ? 3.175 : 0.125);
    return {{angle, {}, AcGeVector2d::atAngle(angle).perpVector() * spacing, {}}};
}

hatch::Rgb rgbOf(const Groups& stop) {
    const AcCmEntityColor color = colorOf(stop, 63, 421).value_or(AcCmEntityColor());
    return {color.red(), color.green(), color.blue()};
}

// A tint runs from black over the colour itself to white.
hatch::Rgb tinted(hatch::Rgb color, double tint) {
    const double share = std::clamp(tint, 0.0, 1.0) * 2 - 1;
    for (std::uint8_t& part : color)
        part = static_cast<std::uint8_t>(std::lerp(double(part), share > 0 ? 255.0 : 0.0, std::abs(share)));
    return color;
}

std::optional<hatch::Gradient> gradientOf(const Groups& groups) {
    using Shape = hatch::Gradient::Shape;
    const std::vector<Groups> stops = groups.splitAt(463);
    if (!groups.flag(450) || stops.empty())
        return std::nullopt;

    hatch::Gradient gradient;
    gradient.angle = groups.real(460);
    gradient.shift = groups.real(461);
    gradient.first = rgbOf(stops.front());
    gradient.second = groups.flag(452) ? tinted(gradient.first, groups.real(462)) : rgbOf(stops.back());

    std::string_view name = trimmed(groups.raw(470));
    if (name.starts_with("INV")) {
        name.remove_prefix(3);
        std::swap(gradient.first, gradient.second);
    }
    for (const auto& [known, shape] : {std::pair{"CYLINDER", Shape::Cylinder},
                                       {"SPHERICAL", Shape::Spherical},
                                       {"HEMISPHERICAL", Shape::Hemispherical},
                                       {"CURVED", Shape::Curved}})
        if (name == known)
            gradient.shape = shape;
    return gradient;
}

AcDbHatch::Definition definitionOf(const Record& record, bool isSolid, const AcGeVector2d& offset,
                                   const ReadContext& context) {
    AcDbHatch::Definition definition;
    definition.elevation = record.before(91).real(30);
    const int style = record.integer(75);
    if (style == AcDbHatch::kOuter || style == AcDbHatch::kIgnore)
        definition.style = static_cast<AcDbHatch::HatchStyle>(style);
    for (const Groups& loop : boundaryOf(record).splitAt(92))
        definition.loops.push_back(loopOf(loop, offset));

    definition.gradient = gradientOf(record.from(450));
    definition.isSolid = isSolid || (trimmed(record.raw(2)) == "SOLID" && !record.has(53));
    if (!definition.isSolid)
        definition.pattern = patternOf(record);
    if (!definition.isSolid && !record.has(53) && record.type == "HATCH")
        definition.pattern = standInPattern(record, context.database());

    if (const Tag* background = record.extendedDataOf("HATCHBACKGROUNDCOLOR").find(1071))
        if (const auto color = AcCmEntityColor::fromPacked(static_cast<std::uint32_t>(background->integer()));
            !color.isNone())
            definition.backgroundColor = color;
    return definition;
}

} // namespace

EntityPtr readHatch(const Record& record, ReadContext& context) {
    auto entity = std::make_unique<AcDbHatch>(definitionOf(record, record.flag(70), {}, context));
    entity->setNormal(record.normal());
    return entity;
}

EntityPtr readMPolygon(const Record& record, ReadContext& context) {
    const Groups afterLoops(boundaryOf(record).end(), record.end());
    const AcGeVector2d offset = afterLoops.point2d(11).asVector();
    return std::make_unique<AcDbMPolygon>(definitionOf(record, record.flag(71), offset, context),
                                          record.normal(),
                                          colorOf(afterLoops.before(450), 63, 421).value_or(AcCmColor()));
}

} // namespace sheetwright::dxf
