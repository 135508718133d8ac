// Reads the faces and edges of shells and meshes, which may come from a damaged drawing.
#pragma once

#include "runtime/cad/geometry/AcGePoint3d.h"
#include "runtime/cad/graphics/AcGiShellData.h"

#include <cstdint>
#include <span>
#include <vector>

namespace sheetwright {

class AcGiSubEntityTraits;

struct ShellFace {
    /// Never empty, and all within the shell's vertices.
    std::span<const std::int32_t> vertices;

    /// The number of its first edge among all the shell's.
    std::size_t firstEdge = 0;
};

/// Faces that are hidden are left out, and so, with a warning, are those that make no sense. A hole counts
/// as a face.
std::vector<ShellFace> VisibleFaces(std::span<const std::int32_t> faceList, std::size_t vertexCount,
                                    const AcGiFaceData* faceData);

/// What the list does not reach is visible.
inline bool IsVisible(std::span<const AcGiVisibility> visibility, std::size_t index) {
    return index >= visibility.size() || visibility[index] == kAcGiVisible;
}

/// Warns when it is not.
bool isSoundMesh(std::size_t rows, std::size_t columns, std::size_t pointCount);

/// Visits the edges of a mesh in the order of their numbers: along each row, then along each column.
template <class Visit>
void forEachMeshEdge(std::size_t rows, std::size_t columns, std::span<const AcGePoint3d> points,
                     Visit visit) {
    const auto at = [&](std::size_t row, std::size_t column) { return points[row * columns + column]; };
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 1; column < columns; ++column)
            visit(at(row, column - 1), at(row, column));
    }
    for (std::size_t column = 0; column < columns; ++column) {
        for (std::size_t row = 1; row < rows; ++row)
            visit(at(row - 1, column), at(row, column));
    }
}

void applyEdgeTraits(AcGiSubEntityTraits& traits, const AcGiEdgeData& data, std::size_t edge);

} // namespace sheetwright
