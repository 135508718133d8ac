/*
 * Draws the four corners as a shell of one face, with a visibility for each edge, and boxes the
 * same corners.
 */
#include "runtime/cad/entities/faces/AcDbFace.h"

#include "runtime/cad/entities/PlanarEntity.h"
#include "runtime/cad/graphics/AcGiShellData.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDbFace, AcDbEntity, u"3DFACE");

bool AcDbFace::worldDraw(AcGiWorldDraw& draw) const {
    // The number of corners comes first, then their indices.
    constexpr std::int32_t kFaceList[] = {4, 0, 1, 2, 3};
    std::array<AcGiVisibility, 4> visibility{};
    for (std::size_t i = 0; i < visibility.size(); ++i) {
        // A triangle repeats its third corner, so edge 2 has no length and is hidden, while edge 3
        // closes the shape back to corner 0.
        const bool shows = (hiddenEdges_ >> i & 1) == 0 && corners_[i] != corners_[(i + 1) % corners_.size()];
        visibility[i] = shows ? kAcGiVisible : kAcGiInvisible;
    }
    AcGiEdgeData edges;
    edges.visibility = visibility;
    draw.geometry().shell(corners_, kFaceList, &edges);
    return true;
}

std::optional<AcDbExtents> AcDbFace::geomExtents() const {
    return boxAround(corners_);
}

} // namespace sheetwright
