/*
 * Collects faces over one shared list of vertices and draws them as shells, one for each run of
 * faces in the same colour. addFace() is where faces are checked, and addFaces() feeds it from a
 * flat list. Since nothing else here fills the shells, drawing and outlines use the stored indices
 * without testing them again.
 */
#include "runtime/cad/entities/faces/AcDbPolyFaceMesh.h"

#include "runtime/cad/entities/PlanarEntity.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"

#include <algorithm>

namespace sheetwright {

RX_DEFINE_CLASS(AcDbPolyFaceMesh, AcDbEntity, u"POLYLINE");
RX_DEFINE_CLASS(AcDbSubDMesh, AcDbEntity, u"MESH");

bool FaceMesh::addFace(std::span<const Corner> corners, std::optional<AcCmEntityColor> color) {
    const auto exists = [&](const Corner& corner) {
        return corner.vertex >= 0 && corner.vertex < std::ssize(vertices_);
    };
    // Tested before anything is stored, so a refused face leaves the mesh unchanged.
    if (corners.size() < 2 || !std::ranges::all_of(corners, exists))
        return false;
    willChange();
    // Only the latest shell is compared, so red, red, blue, red makes three shells and keeps the
    // order of the faces.
    if (shells_.empty() || shells_.back().color != color)
        shells_.push_back({color, {}, {}});
    Shell& shell = shells_.back();
    shell.faceList.push_back(static_cast<std::int32_t>(corners.size()));
    for (const Corner& corner : corners) {
        shell.faceList.push_back(corner.vertex);
        // One entry per corner, in step with the face list but without its counts.
        shell.edgeVisibility.push_back(corner.startsVisibleEdge ? kAcGiVisible : kAcGiInvisible);
    }
    return true;
}

bool FaceMesh::addFaces(std::span<const std::int32_t> faceList) {
    bool isWhole = true;
    std::vector<Corner> corners;
    while (!faceList.empty()) {
        // A negative number marks a hole, whose edges show like any others.
        const auto count = static_cast<std::size_t>(std::abs(std::int64_t{faceList.front()}));
        // The count needs that many entries after it. In 3, 0, 1, 2, 3, 4 the first face is added,
        // then a count of 3 finds one entry left and the reading ends; the first face stays.
        if (count >= faceList.size())
            return false;
        corners.clear();
        for (const std::int32_t vertex : faceList.subspan(1, count))
            corners.push_back({vertex});
        // addFace() stands first so that it still runs after an earlier refusal.
        isWhole = addFace(corners) && isWhole;
        faceList = faceList.subspan(count + 1);
    }
    return isWhole;
}

std::vector<std::vector<AcGePoint3d>> FaceMesh::faceOutlines() const {
    std::vector<std::vector<AcGePoint3d>> outlines;
    for (const Shell& shell : shells_) {
        for (auto entry = shell.faceList.begin(); entry != shell.faceList.end();) {
            std::vector<AcGePoint3d>& outline = outlines.emplace_back();
            for (std::int32_t count = *entry++; count > 0; --count)
                outline.push_back(vertices_[static_cast<std::size_t>(*entry++)]);
        }
    }
    return outlines;
}

bool FaceMesh::worldDraw(AcGiWorldDraw& draw) const {
    for (const Shell& shell : shells_) {
        // A shell without a colour takes the entity's, which also replaces the colour set for the
        // shell before.
        draw.subEntityTraits().setTrueColor(shell.color.value_or(entityColor()));
        AcGiEdgeData edges;
        edges.visibility = shell.edgeVisibility;
        draw.geometry().shell(vertices_, shell.faceList, &edges);
    }
    return true;
}

std::optional<AcDbExtents> FaceMesh::geomExtents() const {
    return ifValid(boxAround(vertices_));
}

} // namespace sheetwright
