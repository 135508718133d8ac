/*
 * Reads hatches and multi-polygons by cutting a record's tags into slices that small helpers
 * interpret. Both readers go through definitionOf, which gathers loops, gradient, pattern and
 * background into one Definition for the new entity. The cuts matter because a code such as 63 or
 * 11 means something else in another part of the record. The readers differ in the code that tells
 * a solid fill and in the offset of the boundary.
 */
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/dxf/CommonGroups.h"
#include "runtime/cad/dxf/StockDefinitions.h"
#include "runtime/cad/dxf/entities/EntityReaders.h"
#include "runtime/cad/dxf/entities/HatchEdges.h"
#include "runtime/cad/entities/hatch/AcDbHatch.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Text.h"

namespace sheetwright::dxf {
namespace {

// A 10 opens a vertex, so the 42 behind it is that vertex's bulge. Vertices and bulges are filled
// side by side and share their indexes.
AcDbHatch::Loop polylineLoopOf(const Groups& groups, const AcGeVector2d& offset) {
    AcDbHatch::Loop loop{.type = groups.integer(92)};
    for (const Groups& vertex : groups.splitAt(10)) {
        // A bulge is the tangent of a quarter of the arc's angle, so 1e-7 is an arc of about 4e-7
        // radians, which passes for a straight side.
        constexpr double kFlattestBulge = 1e-7;
        loop.vertices.push_back(vertex.point2d(10) + offset);
        loop.bulges.push_back(std::abs(vertex.real(42)) > kFlattestBulge ? vertex.real(42) : 0);
    }
    // No bulges at all means straight sides throughout. One curved side keeps the whole list,
    // zeros included, so that the indexes still match.
    if (std::ranges::all_of(loop.bulges, [](double bulge) { return bulge == 0; }))
        loop.bulges = {};
    return loop;
}

// The loops end with whichever of the later parts comes first.
Groups boundaryOf(const Groups& hatch) {
    // Starting at 91 passes over a 92 that stands ahead of the loop count. readMPolygon uses the
    // end of this range as the start of its own tags.
    return hatch.from(91).from(92).before(75).before(76).before(78).before(98).before(450);
}

// A polyline loop gives one loop, while a list of edges can give several, which then share the
// type of the stored one.
std::vector<AcDbHatch::Loop> loopsOf(const Groups& hatch, const AcGeVector2d& offset) {
    std::vector<AcDbHatch::Loop> loops;
    for (const Groups& loop : boundaryOf(hatch).splitAt(92)) {
        if (const int type = loop.integer(92); type & AcDbHatch::kPolyline)
            loops.push_back(polylineLoopOf(loop, offset));
        else
            for (HatchEdges& edges : readEdgeLoops(loop))
                loops.push_back({.type = type, .edges = std::move(edges)});
    }
    return loops;
}

// A 53 opens a family of lines and owns the codes up to the next 53. The hatch's own angle and
// scale are not applied here, as they are in namedPattern.
std::vector<hatch::PatternLine> patternOf(const Groups& hatch) {
    std::vector<hatch::PatternLine> pattern;
    for (const Groups& line : hatch.splitAt(53))
        pattern.push_back({.angle = line.radians(53),
                           .base = {line.real(43), line.real(44)},
                           .offset = {line.real(45), line.real(46)},
                           .dashes = line.reals(49)});
    return pattern;
}

// The user's own pattern is lines one unit apart, crossed by others when it is doubled.
std::vector<hatch::PatternLine> userPattern(bool isDouble) {
    std::vector<hatch::PatternLine> pattern{{.angle = 0, .offset = {0, 1}}};
    if (isDouble)
        pattern.push_back({.angle = kHalfPi, .offset = {1, 0}});
    return pattern;
}

// For a hatch that only names its pattern.
std::vector<hatch::PatternLine> namedPattern(const Groups& hatch, const ReadContext& context) {
    const std::u16string name = context.text(trimmed(hatch.raw(2)));
    const bool isUsers = equalsIgnoringCase(name, u"_USER") || equalsIgnoringCase(name, u"U");
    std::vector<hatch::PatternLine> pattern = isUsers ? userPattern(hatch.flag(77)) : stockPattern(name);
    // Concerns stock names alone, since the user's pattern has at least one line.
    if (pattern.empty()) {
        warn("hatch without a pattern definition drawn with plain lines");
        pattern = stockPattern(u"ANSI31");
    }

    const double angle = hatch.radians(52);
    // A scale of zero or less counts as 1, as zero would collapse all lines into one. The factor
    // for metric drawings is for stock patterns; the user's spacing is taken in drawing units.
    const double scale =
        (hatch.real(41) > 0 ? hatch.real(41) : 1) * (isUsers ? 1 : stockScale(context.database().isMetric()));
    // Bases turn about the origin together with the offsets, which keeps the families in place
    // relative to each other. At 90 degrees and scale 2 an offset of (0, 1) becomes (-2, 0).
    for (hatch::PatternLine& line : pattern) {
        line.angle += angle;
        line.base = AcGePoint2d::kOrigin + line.base.asVector().rotatedBy(angle) * scale;
        line.offset = line.offset.rotatedBy(angle) * scale;
        for (double& dash : line.dashes)
            dash *= scale;
    }
    return pattern;
}

hatch::Rgb rgbOf(const Groups& stop) {
    const AcCmEntityColor color = colorOf(stop, 63, 421).value_or(AcCmEntityColor());
    return {color.red(), color.green(), color.blue()};
}

// A tint runs from black over the colour itself to white.
hatch::Rgb tinted(hatch::Rgb color, double tint) {
    // The sign of the share picks white or black and its size how far to go. A tint of 0.75 gives
    // 0.5 and turns a part of 100 into 177; 0.25 gives -0.5 and turns it into 50; 0.5 changes
    // nothing.
    const double share = std::clamp(tint, 0.0, 1.0) * 2 - 1;
    for (std::uint8_t& part : color)
        part = static_cast<std::uint8_t>(std::lerp(double(part), share > 0 ? 255.0 : 0.0, std::abs(share)));
    return color;
}

// Expects the tags from 450 on. A 450 of zero or a lack of colour stops means that there is no
// gradient.
std::optional<hatch::Gradient> gradientOf(const Groups& groups) {
    using Shape = hatch::Gradient::Shape;
    const std::vector<Groups> stops = groups.splitAt(463);
    if (!groups.flag(450) || stops.empty())
        return std::nullopt;

    hatch::Gradient gradient;
    gradient.angle = groups.real(460);
    gradient.shift = groups.real(461);
    gradient.first = rgbOf(stops.front());
    // With one colour the second is computed from the first by the tint in 462. Otherwise it is
    // the last stop, which equals the first if there is just one.
    gradient.second = groups.flag(452) ? tinted(gradient.first, groups.real(462)) : rgbOf(stops.back());

    std::string_view name = trimmed(groups.raw(470));
    // The prefix has to go before the name is looked up: INVCURVED swaps the colours and then
    // matches CURVED. A name outside the table keeps the shape that Gradient starts with.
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
    // Sought ahead of the loop count, so that a 30 further on is not taken for the elevation.
    definition.elevation = record.before(91).real(30);
    const int style = record.integer(75);
    if (style == AcDbHatch::kOuter || style == AcDbHatch::kIgnore)
        definition.style = static_cast<AcDbHatch::HatchStyle>(style);
    definition.loops = loopsOf(record, offset);

    definition.gradient = gradientOf(record.from(450));
    // A hatch named SOLID that brings lines of its own is drawn with those lines, unless its flag
    // says solid.
    definition.isSolid = isSolid || (trimmed(record.raw(2)) == "SOLID" && !record.has(53));
    if (!definition.isSolid)
        definition.pattern = patternOf(record);
    // Stored lines win over the name. The name is looked up for a HATCH alone, so a multi-polygon
    // without lines keeps an empty pattern.
    if (!definition.isSolid && !record.has(53) && record.type == "HATCH")
        definition.pattern = namedPattern(record, context);

    // The packed colour fills all 32 bits and can be stored as a negative number; the cast keeps
    // its bits.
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
    // The offset and the fill colour stand behind the loops and are sought there, because edges
    // use 11 too. The colour search also ends before 450, as gradient stops use 63 and 421 as
    // well.
    const Groups afterLoops(boundaryOf(record).end(), record.end());
    const AcGeVector2d offset = afterLoops.point2d(11).asVector();
    return std::make_unique<AcDbMPolygon>(definitionOf(record, record.flag(71), offset, context),
                                          record.normal(),
                                          colorOf(afterLoops.before(450), 63, 421).value_or(AcCmColor()));
}

} // namespace sheetwright::dxf
