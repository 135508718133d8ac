// The world geometry's meshes, which are grids of edges, and shells, whose faces are outlined or filled.

#include "module/capture/PdfGiWorldGeometry.h"
#include "module/capture/primitives/SmoothShading.h"
#include "runtime/cad/graphics/ShellFaces.h"

namespace sheetwright {
namespace {

using Points = AcGiGeometry::Points;

// Edge i runs from corner i to the next, and the remainder brings the last one back to the first
// corner: with three corners and a firstEdge of 4, edges 4, 5 and 6 join corners 0-1, 1-2 and 2-0.
// Each is added as a line of its own, so a hidden edge leaves a gap.
void outlineFace(GeometricPath& path, Points vertices, const ShellFace& face, const AcGiEdgeData* edgeData) {
    const std::size_t count = face.vertices.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!edgeData || IsVisible(edgeData->visibility, face.firstEdge + i))
            path.addLine(vertices[face.vertices[i]], vertices[face.vertices[(i + 1) % count]]);
    }
}

void fillFaces(PdfGiWorldGeometry& geometry, Points vertices, std::span<const ShellFace> faces) {
    std::vector<AcGePoint3d> corners;
    for (const ShellFace& face : faces) {
        // The buffer is reused from face to face, so the corners of the face before must go first.
        corners.clear();
        for (const std::int32_t index : face.vertices)
            corners.push_back(vertices[index]);
        geometry.polygon(corners);
        // In one path, faces that overlap would cancel each other.
        geometry.flushPendingPath();
    }
}

} // namespace

bool PdfGiWorldGeometry::mesh(std::size_t rows, std::size_t columns, Points points,
                              const AcGiEdgeData* edgeData, const AcGiFaceData*, const AcGiVertexData*) {
    if (!isSoundMesh(rows, columns, points.size()))
        return false;
    std::size_t nextEdge = 0;
    forEachMeshEdge(rows, columns, points, [&](const AcGePoint3d& from, const AcGePoint3d& to) {
        // Hidden edges are counted too, since visibility and traits are looked up by an edge's
        // place among all of them.
        const std::size_t edge = nextEdge++;
        if (!edgeData) {
            pendingPath().addLine(from, to);
        } else if (IsVisible(edgeData->visibility, edge)) {
            applyEdgeTraits(traits, *edgeData, edge);
            line(from, to);
        }
    });
    // A mesh refused above gives the same result as one that was drawn.
    return false;
}

bool PdfGiWorldGeometry::shell(Points vertices, std::span<const std::int32_t> faceList,
                               const AcGiEdgeData* edgeData, const AcGiFaceData* faceData,
                               const AcGiVertexData* vertexData) {
    const std::vector<ShellFace> faces = VisibleFaces(faceList, vertices.size(), faceData);
    if (content.drawingMode() == folium::PaintOp::Stroke) {
        for (const ShellFace& face : faces)
            outlineFace(pendingPath(), vertices, face, edgeData);
    } else if (vertexData && vertexData->trueColors.size() >= vertices.size()) {
        // Faces index the colours as they index the vertices, so a shell with 8 vertices and 7
        // colours is filled plainly instead.
        WriteSmoothShadingPattern(*this, vertices, vertexData->trueColors, faces);
    } else {
        fillFaces(*this, vertices, faces);
    }
    return false;
}

} // namespace sheetwright
