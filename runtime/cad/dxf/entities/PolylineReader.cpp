/*
 * Collects the vertex records that follow a POLYLINE and turns them into one entity. The
 * constructor keeps flags and default widths, addVertex sorts records into vertices and faces, and
 * finish picks the kind of entity from the flags. Call finish after the last vertex: whether
 * control points are hidden depends on the whole list.
 */
#include "runtime/cad/dxf/entities/PolylineReader.h"

#include "runtime/cad/dxf/CommonGroups.h"
#include "runtime/cad/dxf/entities/EntityReaders.h"
#include "runtime/cad/entities/curves/AcDb3dPolyline.h"
#include "runtime/cad/entities/faces/AcDbPolyFaceMesh.h"
#include "runtime/cad/entities/faces/AcDbPolygonMesh.h"
#include "runtime/system/Diagnostics.h"

namespace sheetwright::dxf {
namespace {

enum PolylineFlag {
    kClosed = 1,
    kCurveFitted = 2,
    kSplined = 4,
    kIn3d = 8,
    kPolygonMesh = 16,
    kColumnsClosed = 32,
    kPolyface = 64,
    kPlinegen = 128,
};

// Bits of a vertex's own 70, which must not be mixed up with those of the polyline: 8 is a point
// on a spline here and a 3D polyline there.
enum VertexFlag { kAddedByCurveFit = 1, kOnSpline = 8, kControlPoint = 16, kOfMesh = 64 };

// Any other value of 75 counts as cubic.
constexpr int kQuadraticSurface = 5;

// The first match wins, so flags of 9, which is 8 + 1, give a spline fit vertex.
AcDb::Vertex2dType vertexTypeOf(int flags) {
    if (flags & kControlPoint)
        return AcDb::k2dSplineCtlVertex;
    if (flags & kOnSpline)
        return AcDb::k2dSplineFitVertex;
    return flags & kAddedByCurveFit ? AcDb::k2dCurveFitVertex : AcDb::k2dVertex;
}

} // namespace

PolylineReader::PolylineReader(const Record& polyline)
    : polyline_(polyline),
      flags_(polyline.integer(70)), defaultWidths_{polyline.real(40), polyline.real(41)} {}

void PolylineReader::addVertex(const Record& record) {
    const int flags = record.integer(70);
    // In a polyface, a record without the mesh bit but with a 71 is a face, and its 71 to 74 are
    // vertex numbers instead of a position. A colour of ByLayer is dropped as if none were stored.
    if ((flags_ & kPolyface) && !(flags & kOfMesh) && record.has(71)) {
        const std::optional<AcCmEntityColor> color = colorOf(record);
        faces_.push_back({{record.integer(71), record.integer(72), record.integer(73), record.integer(74)},
                          color && !color->isByLayer() ? color : std::nullopt});
        return;
    }
    const AcDbPolyline::Widths widths{std::abs(record.real(40, defaultWidths_.start)),
                                      std::abs(record.real(41, defaultWidths_.end))};
    vertices_.push_back({record.point(10), record.real(42), widths, flags});
}

// The order settles records with several bits set: polyface goes before polygon mesh, and that
// before a 3D polyline.
EntityPtr PolylineReader::finish() const {
    if (flags_ & kPolyface)
        return polyfaceMesh();
    if (flags_ & kPolygonMesh)
        return polygonMesh();
    if (flags_ & kIn3d)
        return std::make_unique<AcDb3dPolyline>(shownPoints(), flags_ & kClosed);
    return planarPolyline();
}

// The smooth curve is stored beside its control points. Where a producer left it out, they are all there is
// to draw.
bool PolylineReader::isSmoothed() const {
    return std::ranges::any_of(vertices_, [](const Vertex& vertex) { return vertex.flags & kOnSpline; });
}

std::vector<AcGePoint3d> PolylineReader::shownPoints() const {
    // A mask of 0 hides nothing. Flags of 16, 8, 8 leave two points, while 16, 16 leave both.
    const int hidden = isSmoothed() ? kControlPoint : 0;
    std::vector<AcGePoint3d> points;
    points.reserve(vertices_.size());
    for (const Vertex& vertex : vertices_)
        if (!(vertex.flags & hidden))
            points.push_back(vertex.position);
    return points;
}

EntityPtr PolylineReader::planarPolyline() const {
    const bool smoothed = isSmoothed();
    AcDb::Poly2dType type = flags_ & kCurveFitted ? AcDb::k2dFitCurvePoly : AcDb::k2dSimplePoly;
    // The spline bit is not enough: without points on the curve the type stays simple or fitted.
    if (smoothed && (flags_ & kSplined))
        type =
            polyline_.integer(75) == kQuadraticSurface ? AcDb::k2dQuadSplinePoly : AcDb::k2dCubicSplinePoly;

    const double elevation = polyline_.real(30, vertices_.empty() ? 0 : vertices_.front().position.z);
    auto polyline = std::make_unique<AcDb2dPolyline>(type, elevation, flags_ & kClosed, flags_ & kPlinegen);
    polyline->setNormal(polyline_.normal());
    polyline->setThickness(polyline_.real(kThickness));
    // Control points are kept here, marked by their type. Without a curve they lose that mark, so
    // flags of 16 give a plain vertex that is drawn.
    for (const Vertex& vertex : vertices_)
        polyline->appendVertex(std::make_unique<AcDb2dVertex>(
            vertex.position.xy(), vertex.bulge, vertex.widths,
            vertexTypeOf(smoothed ? vertex.flags : vertex.flags & ~kControlPoint)));
    return polyline;
}

EntityPtr PolylineReader::polygonMesh() const {
    // The column count has to fit the points that shownPoints picks: 74 counts those of the smooth
    // surface, 72 the control points. A negative count becomes 0, since the cast would make it
    // huge.
    const auto columns = static_cast<std::size_t>(std::max(0, polyline_.integer(isSmoothed() ? 74 : 72)));
    return std::make_unique<AcDbPolygonMesh>(shownPoints(), columns, flags_ & kClosed,
                                             flags_ & kColumnsClosed);
}

EntityPtr PolylineReader::polyfaceMesh() const {
    auto mesh = std::make_unique<AcDbPolyFaceMesh>(shownPoints());
    std::vector<FaceMesh::Corner> corners;
    for (const Face& face : faces_) {
        corners.clear();
        // Numbers become indexes from 0: 3 gives index 2 with its edge shown, -3 gives index 2
        // with its edge hidden. Adding 1 before the sign is turned keeps even the lowest int from
        // overflowing.
        for (const int number : face.vertexNumbers)
            if (number != 0)
                corners.push_back({number > 0 ? number - 1 : -(number + 1), number > 0});
        // Faces with fewer than two corners are left out without a warning.
        if (corners.size() > 1 && !mesh->addFace(corners, face.color))
            warn("damaged faces of a mesh not drawn");
    }
    return mesh;
}

} // namespace sheetwright::dxf
