/*
 * Decodes the face lists of shells, checks the size of meshes and applies the properties of single
 * edges. VisibleFaces hands out spans into the list it is given, so that list must outlive the
 * result.
 */
#include "runtime/cad/graphics/ShellFaces.h"

#include "runtime/cad/graphics/AcGiSubEntityTraits.h"
#include "runtime/system/Diagnostics.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace sheetwright {

std::vector<ShellFace> VisibleFaces(std::span<const std::int32_t> faceList, std::size_t vertexCount,
                                    const AcGiFaceData* faceData) {
    const auto isVertex = [&](std::int32_t index) { return index >= 0 && std::cmp_less(index, vertexCount); };

    std::vector<ShellFace> faces;
    std::size_t firstEdge = 0;
    for (std::size_t number = 0; !faceList.empty(); ++number) {
        // Widened before the sign is dropped, since the lowest 32-bit number has no positive
        // counterpart.
        const auto claimed = static_cast<std::size_t>(std::llabs(faceList.front()));
        const std::span<const std::int32_t> vertices =
            faceList.subspan(1, std::min(claimed, faceList.size() - 1));
        faceList = faceList.subspan(1 + vertices.size());

        if (vertices.size() < claimed || !std::ranges::all_of(vertices, isVertex))
            warnOfPart("damaged mesh face not drawn", number);
        else if (!vertices.empty() && (!faceData || IsVisible(faceData->visibility, number)))
            faces.push_back({vertices, firstEdge});
        // Faces left out still use up edge numbers: after a hidden face of 4 vertices the next one
        // starts at edge 4.
        firstEdge += vertices.size();
    }
    return faces;
}

bool isSoundMesh(std::size_t rows, std::size_t columns, std::size_t pointCount) {
    // Dividing avoids an overflow of rows times columns: 11 points in 3 rows give 3, enough for 3
    // columns but not for 4.
    const bool isSound = rows > 0 && columns > 0 && pointCount / rows >= columns;
    if (!isSound)
        warn("damaged mesh not drawn");
    return isSound;
}

void applyEdgeTraits(AcGiSubEntityTraits& traits, const AcGiEdgeData& data, std::size_t edge) {
    if (edge < data.layerIds.size())
        traits.setLayer(data.layerIds[edge]);
    // A true colour takes precedence over an index for the same edge.
    if (edge < data.trueColors.size())
        traits.setTrueColor(data.trueColors[edge]);
    else if (edge < data.colors.size())
        traits.setColor(data.colors[edge]);
    if (edge < data.linetypeIds.size())
        traits.setLineType(data.linetypeIds[edge]);
}

} // namespace sheetwright
