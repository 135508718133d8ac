/*
 * Draws a hatch, and an MPolygon that adds an outline to one, by turning loops of curves into
 * rings of points. `region` flattens the usable loops and applies the island style, still in the
 * plane of the loops; the drawing methods then fill, shade or cut that flat area, and
 * `loopsToWorld` places the results in space only at the end. Extents bypass the rings and come
 * from the curves themselves. Flattening draws on a shared `WorkBudget`, and a spent budget gives
 * coarser rings rather than an error.
 */
#include "runtime/cad/entities/hatch/AcDbHatch.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/geometry/curves/AcGeCircArc3d.h"
#include "runtime/cad/geometry/curves/AcGeLineSeg3d.h"
#include "runtime/cad/graphics/AcGiShellData.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/WorkBudget.h"

namespace sheetwright {
namespace {

using Loop = AcDbHatch::Loop;

// Calls `visit` with each curve of the loop, in space.
template <class Visit>
void forEachCurve(const Loop& loop, Visit visit) {
    for (const auto& edge : loop.edges)
        visit(*edge->inSpace());
    for (std::size_t i = 0; i < loop.vertices.size(); ++i) {
        // The remainder closes the outline: with 4 vertices, i = 3 runs from vertex 3 to vertex 0.
        const AcGePoint3d from(loop.vertices[i]);
        const AcGePoint3d to(loop.vertices[(i + 1) % loop.vertices.size()]);
        // An arc needs two distinct ends, so a bulge between equal points falls back to a line; so
        // does a vertex past the end of `bulges`, which may be empty.
        if (i < loop.bulges.size() && loop.bulges[i] != 0 && !from.isEqualTo(to))
            visit(AcGeCircArc3d::fromBulge(from, to, loop.bulges[i], AcGeVector3d::kZAxis));
        else
            visit(AcGeLineSeg3d(from, to));
    }
}

hatch::Ring flattened(const Loop& loop, double deviation) {
    std::vector<AcGePoint3d> points;
    forEachCurve(loop, [&](const AcGeCurve3d& curve) {
        if (points.empty() || !points.back().isEqualTo(curve.startPoint()))
            points.push_back(curve.startPoint());
        // With the budget spent, a curve gives at most its start point, so the ring turns coarse
        // but still goes all the way round.
        if (WorkBudget::isSpent())
            return;
        const std::size_t before = points.size();
        curve.appendSamplePoints(deviation, points);
        WorkBudget::spend(WorkBudget::kDash * static_cast<double>(points.size() - before));
    });
    // A ring joins its last point to its first by itself, so a repeated first point would add a
    // side of no length.
    if (points.size() > 1 && points.back().isEqualTo(points.front()))
        points.pop_back();

    hatch::Ring ring;
    ring.reserve(points.size());
    for (const AcGePoint3d& point : points)
        if (point.isFinite())
            ring.push_back(point.xy());
    return ring;
}

std::vector<AcGePoint3d> placed(const hatch::Ring& ring, const AcGeMatrix3d& toWorld) {
    std::vector<AcGePoint3d> points;
    points.reserve(ring.size() + 1);
    for (const AcGePoint2d& point : ring)
        points.push_back(toWorld * AcGePoint3d(point));
    return points;
}

// Fills meet their outlines, which are drawn as true curves, so they are flattened more finely than lines
// need be.
double fillDeviation(const AcGiWorldDraw& draw) {
    return draw.deviation() / 4;
}

} // namespace

RX_DEFINE_CLASS(AcDbHatch, AcDbEntity, u"HATCH");
RX_DEFINE_CLASS(AcDbMPolygon, AcDbEntity, u"MPOLYGON");

// The rightmost matrix acts first: the ECS turns the loops' plane, then the result moves along the
// normal by the elevation.
AcGeMatrix3d AcDbHatch::loopsToWorld() const {
    return AcGeMatrix3d::translation(normal() * elevation()) * getEcs();
}

hatch::Region AcDbHatch::region(double deviation) const {
    hatch::Region rings;
    for (const Loop& loop : definition_.loops) {
        // Either flag is enough: type 34, a polyline (2) that is not closed (32), is left out.
        if (loop.type & (kNotClosed | kDuplicate))
            continue;
        if (hatch::Ring ring = flattened(loop, deviation); ring.size() > 2)
            rings.push_back(std::move(ring));
    }
    if (hatchStyle() == kNormal)
        return rings;
    // Depth 1 keeps the outermost rings and the islands directly in them, as holes; depth 0 keeps
    // just the outermost, so their islands are filled over.
    return hatch::withoutDeeperIslands(std::move(rings), hatchStyle() == kOuter ? 1 : 0);
}

bool AcDbHatch::worldDraw(AcGiWorldDraw& draw) const {
    const AcDbDatabase& drawing = *draw.context().database();
    if (!drawing.fillmode())
        return true;
    draw.subEntityTraits().setLineType(drawing.continuousLinetype());

    const hatch::Region area = region(fillDeviation(draw));
    // The gradient is asked about first because `isSolid` is true by default and would otherwise
    // hide it.
    if (isGradient())
        drawGradient(draw, area);
    else if (isSolidFill())
        drawSolid(draw, area);
    else
        drawPattern(draw, area);
    return true;
}

void AcDbHatch::drawSolid(AcGiWorldDraw& draw, const hatch::Region& region) const {
    const AcGeMatrix3d toWorld = loopsToWorld();
    const FillTypeScope fill(draw.subEntityTraits(), kAcGiFillAlways);
    for (const hatch::Ring& ring : region)
        draw.geometry().polygon(placed(ring, toWorld));
}

void AcDbHatch::drawGradient(AcGiWorldDraw& draw, const hatch::Region& region) const {
    const AcGeMatrix3d toWorld = loopsToWorld();
    std::vector<AcGePoint3d> points;
    std::vector<AcCmEntityColor> colors;
    std::vector<std::int32_t> faceList;
    for (const auto& [position, color] : hatch::shadeRegion(*definition_.gradient, region)) {
        // A face is its corner count and then its indices, so two triangles give 3, 0, 1, 2, 3, 3,
        // 4, 5.
        if (points.size() % 3 == 0)
            faceList.push_back(3);
        faceList.push_back(static_cast<std::int32_t>(points.size()));
        points.push_back(toWorld * AcGePoint3d(position));
        colors.emplace_back(color[0], color[1], color[2]);
    }
    if (points.empty())
        return;
    const FillTypeScope fill(draw.subEntityTraits(), kAcGiFillAlways);
    const AcGiVertexData vertexData{colors};
    draw.geometry().shell(points, faceList, nullptr, nullptr, &vertexData);
}

void AcDbHatch::drawPattern(AcGiWorldDraw& draw, const hatch::Region& region) const {
    // The background goes first so that the strokes lie on top, and the colour must be set back or
    // they would take the background's.
    if (definition_.backgroundColor) {
        draw.subEntityTraits().setTrueColor(*definition_.backgroundColor);
        drawSolid(draw, region);
        draw.subEntityTraits().setTrueColor(entityColor());
    }

    AcGiGeometry& geometry = draw.geometry();
    const AcGeMatrix3d toWorld = loopsToWorld();
    const hatch::PatternView view{geometry.visibleWindow(toWorld).value_or(hatch::boxOf(region)),
                                  draw.deviation()};
    const auto stroke = [&](const AcGePoint2d& from, const AcGePoint2d& to) {
        geometry.line(toWorld * AcGePoint3d(from), toWorld * AcGePoint3d(to), &normal());
    };
    if (!hatch::cutPattern(definition_.pattern, region, view, stroke))
        warn("hatch pattern too dense; only some of its lines are drawn");
}

// Every loop counts here, even those that `region` leaves out.
std::optional<AcDbExtents> AcDbHatch::geomExtents() const {
    AcDbExtents box;
    for (const Loop& loop : definition_.loops)
        forEachCurve(loop, [&](const AcGeCurve3d& curve) { box.addExt(curve.extents()); });
    box.transformBy(loopsToWorld());
    return ifValid(box);
}

AcDbMPolygon::AcDbMPolygon(AcDbHatch::Definition fill, const AcGeVector3d& normal, AcCmEntityColor fillColor)
    : PlanarEntity(normal), fill_(std::move(fill)) {
    fill_.setNormal(normal);
    fill_.setColor(fillColor);
}

bool AcDbMPolygon::worldDraw(AcGiWorldDraw& draw) const {
    AcGiSubEntityTraits& traits = draw.subEntityTraits();
    traits.setTrueColor(fill_.entityColor());
    fill_.worldDraw(draw);

    traits.setTrueColor(entityColor());
    // Drawing the fill may have set the continuous linetype, so the outline has to set its own
    // again.
    traits.setLineType(linetypeId());
    for (const hatch::Ring& ring : fill_.region(fillDeviation(draw)))
        draw.geometry().polygon(placed(ring, fill_.loopsToWorld()));
    return true;
}

} // namespace sheetwright
