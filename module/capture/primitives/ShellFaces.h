// Reads the face list of a shell, which may come from a damaged drawing.
#pragma once

#include "runtime/cad/graphics/AcGiShellData.h"

#include <cstdint>
#include <span>
#include <vector>

namespace sheetwright {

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

} // namespace sheetwright
