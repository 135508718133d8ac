// The geometry's primitives.

#include "runtime/cad/plot/draw/Geometry.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/entities/curves/AcDbPolyline.h"
#include "runtime/cad/geometry/InfiniteLine.h"
#include "runtime/cad/geometry/WindowInPlane.h"
#include "runtime/cad/graphics/AcGiClipBoundary.h"
#include "runtime/cad/graphics/ShellFaces.h"
#include "runtime/cad/typeset/TextStyles.h"
#include "runtime/cad/typeset/TextTracing.h"
#include "runtime/cad/typeset/fonts/FontLibrary.h"

namespace sheetwright::plot {
namespace {

// Corner i is where edge i of the face starts, which shell() relies on when it looks up an edge's
// visibility.
Ring cornersOf(const ShellFace& face, Points vertices) {
    Ring corners;
    for (const std::int32_t index : face.vertices)
        corners.push_back(vertices[index]);
    return corners;
}

// Cuts each face into a fan around its first corner: 0 1 2 3 becomes 0 1 2 and 0 2 3. That suits
// convex faces. A face with fewer than three corners gives nothing. Colors are looked up by
// vertex, so there must be one for each.
std::vector<ShadedCorner> shadedTriangles(std::span<const ShellFace> faces, Points vertices,
                                          std::span<const AcCmEntityColor> colors) {
    std::vector<ShadedCorner> corners;
    for (const ShellFace& face : faces)
        for (std::size_t i = 2; i < face.vertices.size(); ++i)
            for (const std::int32_t index : {face.vertices[0], face.vertices[i - 1], face.vertices[i]})
                corners.push_back({vertices[index], colors[index].trueColor()});
    return corners;
}

} // namespace

// The drawElement_ callback holds this, so the object has to stay where it was built.
Geometry::Geometry(AcDbDatabase& database, PenSet& pens, PictureCache& pictures, const View& view,
                   Surface& surface)
    : database_(database), pictures_(pictures), context_(database),
      traits_(database, pens, view.viewport, view.viewport ? view.viewport : view.sheetViewport),
      projector_(view, surface), drawElement_([this](const AcDbEntity& element) { drawBare(element); }) {}

// Fills the gathered polygons before handing out the projector, which keeps things painted in the
// order they were drawn. Whatever paints must therefore come through here. Only questions about
// the view, the window or the deviation go to projector_ directly.
Projector& Geometry::projector() {
    if (!area_.rings.empty()) {
        projector_.fill(area_.rings, FillRule::EvenOdd, area_.pen);
        area_.rings.clear();
    }
    return projector_;
}

CurveTracer Geometry::tracer(const AcGeVector3d& normal) {
    // Pen and thickness are taken over now, so later changes to the traits call for a new tracer.
    return {projector(), traits_, normal, dashes_ ? &drawElement_ : nullptr};
}

// False means that no clip was pushed, so there is none to take off again.
bool Geometry::pushClipBoundary(const AcGiClipBoundary& boundary) {
    if (boundary.points.size() < 2)
        return false;
    if (boundary.drawBoundary) {
        Ring frame = boundary.polygon();
        frame.push_back(frame.front());
        // Traced before the push, so that the new clip does not cut its own frame.
        tracer().trace(frame);
    }
    projector().pushClip(boundary);
    return true;
}

std::optional<AcDbExtents2d> Geometry::visibleWindow(const AcGeMatrix3d& planeToModel) const {
    // Takes points from the plane to the model and on to the page, where the window is measured.
    return windowInPlane(projector_.modelToPage() * planeToModel, projector_.window());
}

// The closing line runs from the arc's end to its start, by way of the center for a sector. An
// open simple arc is never filled.
void Geometry::drawArc(const AcGeCircArc3d& arc, AcGiArcType type) {
    Ring closing{arc.endPoint(), arc.startPoint()};
    if (type == kAcGiArcSector)
        closing.insert(closing.begin() + 1, arc.center());

    if (fills() && (type != kAcGiArcSimple || arc.isClosed())) {
        Ring outline = arc.getSamplePoints(projector_.deviation());
        // The samples already hold both ends of the arc, so only what lies between them is added:
        // the center for a sector, nothing for a chord.
        outline.insert(outline.end(), closing.begin() + 1, closing.end() - 1);
        polygon(outline);
        return;
    }
    const CurveTracer curves = tracer(arc.normal());
    curves.trace(arc);
    if (type != kAcGiArcSimple)
        curves.trace(closing);
}

bool Geometry::circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) {
    drawArc({center, normal, radius}, kAcGiArcSimple);
    return false;
}

bool Geometry::circle(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& third) {
    const std::optional<AcGeCircArc3d> arc = AcGeCircArc3d::through(first, second, third);
    // Three points without a circle through them leave a dot at the second.
    return arc ? circle(arc->center(), arc->radius(), arc->normal()) : line(second, second);
}

bool Geometry::circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                           const AcGeVector3d& startVector, double sweep, AcGiArcType type) {
    // Compares the length along the arc, so radius 2 and sweep 0.5 count as 1. The sweep may be
    // negative. An arc of next to no length is not drawn at all.
    if (std::abs(radius * sweep) > AcGeContext::gTol.equalPoint())
        drawArc({center, normal, startVector, radius, 0, sweep}, type);
    return false;
}

bool Geometry::circularArc(const AcGePoint3d& start, const AcGePoint3d& through, const AcGePoint3d& end,
                           AcGiArcType type) {
    // Unlike the circle through three points, this draws nothing when there is no arc.
    if (const std::optional<AcGeCircArc3d> arc = AcGeCircArc3d::through(start, through, end))
        drawArc(*arc, type);
    return false;
}

bool Geometry::polyline(Points points, const AcGeVector3d* normal) {
    tracer(normal ? *normal : AcGeVector3d::kZAxis).trace(points);
    return false;
}

// A filled polygon is only gathered here and painted later by projector(). Polygons with the same
// pen and fill number become one area under the even-odd rule, so a ring inside another leaves a
// hole.
bool Geometry::polygon(Points points) {
    if (!fills()) {
        const CurveTracer sides = tracer();
        // Each side is traced alone and starts the pattern anew. The remainder leads the last side
        // back to the first point.
        for (std::size_t i = 0; i < points.size(); ++i)
            sides.trace(std::array{points[i], points[(i + 1) % points.size()]});
        return false;
    }
    const Pen pen = traits_.pen();
    // The old area has to be painted while area_ still holds its own pen.
    if (pen != area_.pen || traits_.fillNumber() != area_.fillNumber)
        projector();
    area_.pen = pen;
    area_.fillNumber = traits_.fillNumber();
    area_.rings.emplace_back(points.begin(), points.end());
    return false;
}

bool Geometry::pline(const AcDbPolyline& polyline, std::uint32_t fromIndex, std::uint32_t segmentCount) {
    const std::size_t all = polyline.numSegments();
    // A count of 0 takes everything from fromIndex on. With 5 segments, index 3 and count 4 give
    // bound 5, so segments 3 and 4. The sum is made in std::size_t so that two large 32-bit values
    // don't wrap where that type is wider.
    const std::size_t bound = segmentCount == 0 ? all : std::min(all, std::size_t{fromIndex} + segmentCount);
    traits_.setThickness(polyline.thickness());
    if (fromIndex < bound)
        tracer(polyline.normal()).trace(polyline, fromIndex, bound);
    return false;
}

// The line has no ends, so it is first cut to the window. If it misses the window, nothing is
// drawn.
bool Geometry::xline(const AcGePoint3d& first, const AcGePoint3d& second) {
    const auto visible = ClipInfiniteLine(InfiniteLine::ConstructionLine, first, second,
                                          projector_.modelToPage(), projector_.window());
    return visible && line(visible->startPoint(), visible->endPoint());
}

bool Geometry::ray(const AcGePoint3d& start, const AcGePoint3d& through) {
    const auto visible =
        ClipInfiniteLine(InfiniteLine::Ray, start, through, projector_.modelToPage(), projector_.window());
    return visible && line(visible->startPoint(), visible->endPoint());
}

void Geometry::drawFace(Points corners) {
    projector().face(corners, traits_.faceColor(), traits_.pen().alpha);
}

void Geometry::drawEdge(const AcGePoint3d& from, const AcGePoint3d& to) {
    // The pen is read anew for each edge, so what applyEdgeTraits has just set takes effect.
    if (projector_.view().shading != Shading::Flat)
        projector().stroke(std::array{from, to}, traits_.pen());
}

bool Geometry::mesh(std::size_t rows, std::size_t columns, Points points, const AcGiEdgeData* edgeData,
                    const AcGiFaceData* faceData, const AcGiVertexData*) {
    // Has to come first, as rows - 1 and columns - 1 are unsigned and would wrap at 0.
    if (!isSoundMesh(rows, columns, points.size()))
        return false;
    for (std::size_t face = 0; face < (rows - 1) * (columns - 1); ++face) {
        // Each row has one more point than it has faces. With 4 columns, face 3 is the first of
        // the second row and starts at point 3 + 3 / 3 = 4.
        const std::size_t first = face + face / (columns - 1);
        if (!faceData || IsVisible(faceData->visibility, face))
            drawFace(std::array{points[first], points[first + 1], points[first + columns + 1],
                                points[first + columns]});
    }
    std::size_t nextEdge = 0;
    // Edges follow when all faces are done, since applyEdgeTraits works on the same traits that
    // drawFace reads.
    forEachMeshEdge(rows, columns, points, [&](const AcGePoint3d& from, const AcGePoint3d& to) {
        // Hidden edges are counted too, because the edge data is indexed by this number.
        const std::size_t edge = nextEdge++;
        if (edgeData)
            applyEdgeTraits(traits_, *edgeData, edge);
        if (!edgeData || IsVisible(edgeData->visibility, edge))
            drawEdge(from, to);
    });
    return false;
}

// Takes one of three ways: colors blended across triangles if filling with a color for every
// vertex, plain fills if there are no such colors, or else faces with their edges.
bool Geometry::shell(Points vertices, std::span<const std::int32_t> faceList, const AcGiEdgeData* edgeData,
                     const AcGiFaceData* faceData, const AcGiVertexData* vertexData) {
    const std::vector<ShellFace> faces = VisibleFaces(faceList, vertices.size(), faceData);
    if (fills() && vertexData && vertexData->trueColors.size() >= vertices.size()) {
        projector().blend(shadedTriangles(faces, vertices, vertexData->trueColors), traits_.pen());
        return false;
    }
    for (const ShellFace& face : faces) {
        const Ring corners = cornersOf(face, vertices);
        if (fills()) {
            // Each face is a path of its own, so overlapping faces don't cut holes in each other.
            projector().fill({&corners, 1}, FillRule::EvenOdd, traits_.pen());
            continue;
        }
        drawFace(corners);
        for (std::size_t i = 0; i < corners.size(); ++i)
            if (!edgeData || IsVisible(edgeData->visibility, face.firstEdge + i))
                drawEdge(corners[i], corners[(i + 1) % corners.size()]);
    }
    return false;
}

bool Geometry::text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                    std::u16string_view string, bool raw, const AcGiTextStyle& style) {
    typeset::warnIfReplaced(style);
    Projector& target = projector();
    Pen pen = traits_.pen();
    // Changes only this copy of the pen, so later fills keep their own style.
    pen.fillStyle = PlotStyleFill::Object;
    // One area for the whole text, since a path for each letter would be most of the page.
    std::vector<Ring> outlines;
    const typeset::TextTracer tracer{
        .deviation = target.deviation(),
        .stroke = [&](Points points) { target.stroke(points, pen); },
        .fill = [&](Rings contours) { outlines.insert(outlines.end(), contours.begin(), contours.end()); }};
    tracer.trace(position, normal.normal(), direction, string, raw, style);
    // Under the nonzero rule, letters that overlap and wind the same way stay filled. Strokes have
    // gone out during the trace, so this fill comes after them.
    target.fill(outlines, FillRule::NonZero, pen);
    return false;
}

bool Geometry::text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                    double height, double widthFactor, double oblique, std::u16string_view string) {
    // Whatever is not set below, such as the font, comes from the database's standard style.
    AcGiTextStyle style = textStyleOrStandard(database_.standardTextStyle());
    style.textSize = height;
    style.xScale = widthFactor;
    style.obliquingAngle = oblique;
    return text(position, normal, direction, string, true, style);
}

} // namespace sheetwright::plot
