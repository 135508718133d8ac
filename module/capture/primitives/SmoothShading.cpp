/*
 * Paints a shell by filling a rectangle with a pattern whose shading is a mesh of triangles. The
 * vertices are taken to the page first, and their extents then serve twice: the vertex records are
 * written relative to them, and the shading's Decode array maps the records back. Both must
 * therefore get the same box, while the rectangle that is filled may be smaller.
 */
#include "module/capture/primitives/SmoothShading.h"

#include "module/capture/PdfGiWorldGeometry.h"
#include "module/capture/paths/PathWriter.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"
#include "runtime/folium/writer/TriangleMesh.h"

namespace sheetwright {
namespace {

constexpr int kFreeFormTriangleMesh = 4;
constexpr int kShadingPattern = 2;

struct PageMesh {
    std::vector<AcGePoint2d> points;
    AcDbExtents2d box;
};

// The points keep the order of the vertices, so the indexes of the faces hold for them as well.
// The box covers every vertex, whether or not a face uses it.
PageMesh onPage(std::span<const AcGePoint3d> vertices, const AcGeMatrix3d& modelToPage) {
    PageMesh mesh;
    for (const AcGePoint3d& vertex : vertices) {
        mesh.points.push_back((modelToPage * vertex).xy());
        mesh.box.addPoint(mesh.points.back());
    }
    return mesh;
}

std::string vertexRecords(const PageMesh& mesh, std::span<const AcCmEntityColor> colors,
                          std::span<const ShellFace> faces, const PdfGiSubEntityTraits& traits) {
    const auto [left, bottom] = mesh.box.minPoint();
    const folium::Rect range{left, bottom, mesh.box.maxPoint().x, mesh.box.maxPoint().y};
    std::string records;
    const auto append = [&](std::int32_t vertex) {
        const AcGePoint2d& point = mesh.points[vertex];
        folium::appendMeshVertex(records, {point.x, point.y}, traits.flattened(colors[vertex].trueColor()),
                                 range);
    };
    for (const ShellFace& face : faces) {
        // Corners 0 to 4 give the triangles 0-1-2, 0-2-3 and 0-3-4, and a face with fewer than
        // three corners gives none.
        for (std::size_t i = 2; i < face.vertices.size(); ++i) {
            append(face.vertices[0]);
            append(face.vertices[i - 1]);
            append(face.vertices[i]);
        }
    }
    return records;
}

const folium::Pattern* makePattern(folium::ObjectDoc* document, std::string_view records,
                                   const AcDbExtents2d& box) {
    const folium::Object decode = MakeArray(
        document, {box.minPoint().x, box.maxPoint().x, box.minPoint().y, box.maxPoint().y, 0, 1, 0, 1, 0, 1});
    // By these entries a vertex takes 12 bytes: one for the flag, four for each coordinate and one
    // for each of three colour components. The records must keep to that layout.
    const folium::Object shading = MakeStream(document, records,
                                              {{"ShadingType", kFreeFormTriangleMesh},
                                               {"ColorSpace", "DeviceRGB"_atom},
                                               {"BitsPerCoordinate", 32},
                                               {"BitsPerComponent", 8},
                                               {"BitsPerFlag", 8},
                                               {"Decode", decode},
                                               {"Filter", "FlateDecode"_atom}});
    // With no Matrix entry, the pattern lies in the initial space of the content it is used in,
    // which is why the records hold page coordinates.
    return PageCraft.newPatternFromObj(MakeDict(
        document, {{"Type", "Pattern"_atom}, {"PatternType", kShadingPattern}, {"Shading", shading}}));
}

void fillBox(ContentWriter& content, const AcDbExtents2d& box, const folium::GraphicsState& state) {
    std::vector<folium::PathWord> words;
    {
        PathWriter path(words);
        path.moveTo(box.minPoint());
        path.lineTo(AcGePoint2d(box.maxPoint().x, box.minPoint().y));
        path.lineTo(box.maxPoint());
        path.lineTo(AcGePoint2d(box.minPoint().x, box.maxPoint().y));
        path.close();
    }
    content.appendPath(words, state, folium::PaintOp::Fill);
}

} // namespace

void WriteSmoothShadingPattern(PdfGiWorldGeometry& geometry, std::span<const AcGePoint3d> vertices,
                               std::span<const AcCmEntityColor> colors, std::span<const ShellFace> faces) {
    const PageMesh mesh = onPage(vertices, geometry.modelToPage());
    if (!kGuardBox.contains(mesh.box))
        geometry.content.notePlaceDependent();
    const AcDbExtents2d painted = IntersectExtents2d(mesh.box, kGuardBox);
    // Written as a negation so that a width or height that is not a number also ends here, as does
    // a mesh seen edge-on.
    if (!(painted.width() > 0 && painted.height() > 0))
        return;
    const std::string records = vertexRecords(mesh, colors, faces, geometry.traits);
    if (records.empty())
        return;

    // What was drawn before the shell must reach the content first, or it would cover the shading.
    geometry.flushPendingPath();
    // The pattern goes into a copy, so the fill in force stays as it was for what follows.
    folium::GraphicsState state = geometry.traits.graphicsState;
    state.fill = {.space = PageCraft.newColorSpaceByName("Pattern"_atom),
                  .pattern = makePattern(geometry.context.objectDocument, records, mesh.box)};
    fillBox(geometry.content, painted, state);
}

} // namespace sheetwright
