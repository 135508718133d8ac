/*
 * Turns one shape command of a stored picture into an entity. readProxyShape picks a reader by the
 * command, and that reader takes its values from the bit stream in the order in which they are
 * stored. The stream has no names for its values, so a value that goes unused is still read or
 * skipped where others follow it, and reads can't be reordered. Filled circles, polygons and
 * shells meet in solidFill, which makes a hatch of their outlines; the rest become curves, texts
 * or meshes.
 */
#include "runtime/cad/dxf/proxy/ProxyShapes.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/entities/curves/AcDb3dPolyline.h"
#include "runtime/cad/entities/curves/AcDbArc.h"
#include "runtime/cad/entities/curves/AcDbEllipse.h"
#include "runtime/cad/entities/curves/AcDbPolyline.h"
#include "runtime/cad/entities/faces/AcDbPolyFaceMesh.h"
#include "runtime/cad/entities/faces/AcDbPolygonMesh.h"
#include "runtime/cad/entities/hatch/AcDbHatch.h"
#include "runtime/cad/entities/text/AcDbText.h"

namespace sheetwright::dxf {
namespace {

// Gives a direction of length one, for normals and also for the start direction of an arc. A zero
// vector has no direction to normalize, so the Z axis stands in for it.
AcGeVector3d normalOf(BitStream& data) {
    const AcGeVector3d direction = data.vector();
    return direction.isZeroLength() ? AcGeVector3d::kZAxis : direction.normal();
}

// There must be at least one outline, since the first one sets the plane for all of them. Each
// outline becomes one loop of the hatch.
EntityPtr solidFill(std::span<const std::vector<AcGePoint3d>> outlines) {
    AcGeVector3d area;
    const std::vector<AcGePoint3d>& first = outlines.front();
    // The cross products of the triangles fanned out from the first point add up to a vector along
    // the normal, twice the area long. For the unit square (0,0), (1,0), (1,1), (0,1) they give
    // (0,0,1) + (0,0,1) = (0,0,2). Triangles outside a concave outline count negatively and cancel
    // out.
    for (std::size_t i = 2; i < first.size(); ++i)
        area += (first[i - 1] - first[0]).crossProduct(first[i] - first[0]);
    // Fewer than three points, or points on one line, leave no area and so no normal to take.
    const AcGeVector3d normal = area.lengthSqrd() > 0 ? area.normal() : AcGeVector3d::kZAxis;
    const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(normal);

    AcDbHatch::Definition definition;
    for (const std::vector<AcGePoint3d>& outline : outlines) {
        AcDbHatch::Loop& loop = definition.loops.emplace_back();
        loop.type = AcDbHatch::kPolyline;
        for (const AcGePoint3d& point : outline) {
            loop.vertices.push_back((toPlane * point).xy());
            // Each point overwrites the elevation and the last one stands; points of one plane
            // agree on it.
            definition.elevation = (toPlane * point).z;
        }
    }
    auto fill = std::make_unique<AcDbHatch>(std::move(definition));
    fill->setNormal(normal);
    return fill;
}

// The filled case passes a span of one over the local outline, which solidFill copies from before
// this returns.
EntityPtr closedShape(std::vector<AcGePoint3d> outline, bool isFilled) {
    return isFilled ? solidFill({&outline, 1}) : std::make_unique<AcDb3dPolyline>(std::move(outline), true);
}

// Only a full circle can be filled, as a polygon that strays from it by about a thousandth of the
// radius, 0.05 for a radius of 50. An open arc stays a curve, filled or not.
EntityPtr arcShape(const AcGeCircArc3d& arc, bool isFilled) {
    constexpr double kRelativeDeviation = 1e-3;
    if (isFilled && arc.isClosed())
        return closedShape(arc.getSamplePoints(arc.radius() * kRelativeDeviation), true);
    return AcDbArc::of(arc);
}

EntityPtr readArcByCenter(BitStream& data, bool isCircle, bool isFilled) {
    const AcGePoint3d center = data.point();
    const double radius = std::abs(data.real());
    const AcGeVector3d normal = normalOf(data);
    // A circle's data ends with the normal. An arc goes on with its start direction and sweep.
    if (isCircle)
        return arcShape({center, normal, radius}, isFilled);
    const AcGeVector3d start = normalOf(data);
    const double sweep = data.real();
    // Angles count from the start direction, and the smaller one must come first. A sweep of -1.5
    // gives the arc from -1.5 to 0, and one of 1.5 gives 0 to 1.5.
    return arcShape({center, normal, start, radius, std::min(sweep, 0.0), std::max(sweep, 0.0)}, false);
}

EntityPtr readArcThroughPoints(BitStream& data, bool isCircle, bool isFilled) {
    // Braces evaluate their items from left to right, which keeps the points in stored order.
    // Arguments of a plain function call would give no such promise.
    const AcGePoint3d points[] = {data.point(), data.point(), data.point()};
    std::optional<AcGeCircArc3d> arc = AcGeCircArc3d::through(points[0], points[1], points[2]);
    // A circle is found as the arc through its three points and then widened to the full turn,
    // which also lets arcShape fill it. Points that no arc passes through give null.
    if (arc && isCircle)
        arc->setAngles(0, kTwoPi);
    return arc ? arcShape(*arc, isFilled) : nullptr;
}

EntityPtr readEllipticalArc(BitStream& data) {
    const AcGePoint3d center = data.point();
    const AcGeVector3d normal = normalOf(data);
    const auto [major, minor, start, end, tilt] =
        std::array{data.real(), data.real(), data.real(), data.real(), data.real()};
    // Checked only after all five values are read, and before the division below. A minor radius
    // of -2 with a major one of 4 gives the ratio 0.5.
    if (major <= 0)
        return nullptr;
    return std::make_unique<AcDbEllipse>(center, normal, normal.perpVector().rotatedBy(tilt, normal) * major,
                                         std::abs(minor / major), start, end);
}

EntityPtr readMesh(BitStream& data) {
    const std::int64_t rows = data.integer();
    // A negative count would become huge when cast to an unsigned size, so it becomes 0. The
    // 64-bit types keep the product of two 32-bit counts from overflowing.
    const std::int64_t columns = std::max(data.integer(), 0);
    return std::make_unique<AcDbPolygonMesh>(data.points(rows * columns), static_cast<std::size_t>(columns),
                                             false, false);
}

EntityPtr readShell(BitStream& data, bool isFilled) {
    std::vector<AcGePoint3d> vertices = data.points(data.integer());
    std::vector<std::int32_t> faceList;
    // The count is of integers in the face list, not of faces. A damaged count could be enormous,
    // so the loop also ends when the data runs out or breaks.
    for (int count = data.integer(); count > 0 && !data.isBroken(); --count)
        faceList.push_back(data.integer());
    auto mesh = std::make_unique<AcDbSubDMesh>(std::move(vertices));
    mesh->addFaces(faceList);
    const std::vector<std::vector<AcGePoint3d>> outlines =
        isFilled ? mesh->faceOutlines() : decltype(outlines)();
    // solidFill needs an outline, so a shell without any is returned as a mesh even when it is to
    // be filled.
    return outlines.empty() ? EntityPtr(std::move(mesh)) : solidFill(outlines);
}

// The fonts that a picture names belong to no style of the drawing, so its texts take the standard one.
EntityPtr readText(ProxyCommand command, BitStream& data, ReadContext& context) {
    const auto readString = [&] {
        const bool isWide = command == ProxyCommand::WideText || command == ProxyCommand::StyledWideText;
        return isWide ? data.wideText() : context.text(data.narrowText());
    };
    const bool isStyled = command == ProxyCommand::StyledText || command == ProxyCommand::StyledWideText;

    typeset::SingleLineText text;
    typeset::Lettering& lettering = text.lettering;
    text.styleId = context.database().standardTextStyle();
    lettering.position = data.point();
    lettering.normal = normalOf(data);
    // The picture stores the direction of the text as a vector, while the text wants an angle
    // about its normal, counted from the normal's perpendicular vector.
    lettering.rotation = lettering.normal.perpVector().angleTo(data.vector(), lettering.normal);
    // Styled commands store the string before the height, the others after the oblique angle.
    // Skipping the two integers behind a styled string brings the stream to the height.
    if (isStyled) {
        text.string = readString();
        data.part(2 * sizeof(std::int32_t)); // its length, and whether it is raw
    }
    lettering.height = data.real();
    lettering.widthFactor = data.real();
    lettering.oblique = data.real();
    if (!isStyled)
        text.string = readString();

    auto entity = std::make_unique<AcDbText>();
    entity->setData(std::move(text));
    return entity;
}

EntityPtr readLightPolyline(BitStream& data, int version) {
    enum Flag {
        kHasNormal = 1,
        kHasThickness = 2,
        kHasConstantWidth = 4,
        kHasElevation = 8,
        kHasBulges = 16,
        kHasWidths = 32,
        kPlinegen = 256,
        kClosed = 512,
        kHasVertexIds = 1024,
    };
    constexpr int kFirstVersionWithIds = 1024;
    struct Vertex {
        AcGePoint2d point;
        double bulge = 0;
        AcDbPolyline::Widths widths;
    };

    data.integer(); // the size of what follows
    const int flags = data.packedShort();
    // A field whose flag is not set takes no room in the data, so it must not be read; it counts
    // as 0.
    const auto realIf = [&](Flag flag) { return flags & flag ? data.packedReal() : 0; };
    const auto countIf = [&](Flag flag) { return flags & flag ? data.packedLong() : 0; };
    auto polyline = std::make_unique<AcDbPolyline>();
    polyline->setClosed(flags & kClosed);
    polyline->setPlinegen(flags & kPlinegen);
    const double width = realIf(kHasConstantWidth);
    polyline->setElevation(realIf(kHasElevation));
    polyline->setThickness(realIf(kHasThickness));
    // The three calls run in order and read x, y and z, or nothing without the flag. The zero
    // vector then leaves the polyline's own normal as it is.
    if (const AcGeVector3d normal{realIf(kHasNormal), realIf(kHasNormal), realIf(kHasNormal)};
        !normal.isZeroLength())
        polyline->setNormal(normal.normal());

    const std::size_t pointCount = data.packedLong();
    const std::size_t bulgeCount = countIf(kHasBulges);
    // Older versions have no count here whatever the flag says, and reading one would shift all
    // that follows.
    const std::size_t idCount = version >= kFirstVersionWithIds ? countIf(kHasVertexIds) : 0;
    const std::size_t widthCount = countIf(kHasWidths);
    // The first point is stored as two full reals, and each later one is packed against the point
    // before it. One vertex is therefore read even for a count of 0.
    std::vector<Vertex> vertices{{{data.real(), data.real()}, 0, {width, width}}};
    while (vertices.size() < pointCount && !data.isBroken()) {
        const AcGePoint2d last = vertices.back().point;
        vertices.push_back({{data.packedReal(last.x), data.packedReal(last.y)}, 0, {width, width}});
    }
    // The counts come from the data and may exceed the vertices there are, so each is capped. The
    // ids are read only to reach the widths, which replace the constant width set above.
    for (Vertex& vertex : std::span(vertices).first(std::min(bulgeCount, vertices.size())))
        vertex.bulge = data.packedReal();
    for (std::size_t i = 0; i < std::min(idCount, vertices.size()); ++i)
        data.packedLong();
    for (Vertex& vertex : std::span(vertices).first(std::min(widthCount, vertices.size())))
        vertex.widths = {data.packedReal(), data.packedReal()};

    for (const Vertex& vertex : vertices)
        polyline->addVertex(vertex.point, vertex.bulge, vertex.widths);
    return polyline;
}

} // namespace

EntityPtr readProxyShape(ProxyCommand command, BitStream& data, bool isFilled, ReadContext& context) {
    using enum ProxyCommand;
    switch (command) {
    case Circle:
    case Arc:
        return readArcByCenter(data, command == Circle, isFilled);
    case CircleThroughPoints:
    case ArcThroughPoints:
        return readArcThroughPoints(data, command == CircleThroughPoints, isFilled);
    case EllipticalArc:
        return readEllipticalArc(data);
    case Polyline:
    case PolylineWithNormal:
        // Both commands give an open polyline, which has nothing to fill. Only the points are read
        // here.
        return std::make_unique<AcDb3dPolyline>(data.points(data.integer()), false);
    case Polygon:
        return closedShape(data.points(data.integer()), isFilled);
    case LightPolyline:
        return readLightPolyline(data, context.version());
    case Mesh:
        return readMesh(data);
    case Shell:
        return readShell(data, isFilled);
    case Text:
    case StyledText:
    case WideText:
    case StyledWideText:
        return readText(command, data, context);
    // Colors, transforms and the like end here. Null also comes from an ellipse or arc that can't
    // be made, so a caller can't tell the two cases apart.
    default:
        return nullptr;
    }
}

} // namespace sheetwright::dxf
