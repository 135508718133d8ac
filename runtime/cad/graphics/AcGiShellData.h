// What a mesh or a shell may say about its single edges, faces and vertices. An empty list says nothing.
#pragma once

#include "runtime/cad/rx/AcCmColor.h"
#include "runtime/cad/rx/AcDbObjectId.h"

#include <cstdint>
#include <span>

namespace sheetwright {

enum AcGiVisibility : std::uint8_t { kAcGiInvisible = 0, kAcGiVisible = 1 };

/// A mesh numbers its edges row by row, then column by column. A shell numbers them face by face,
/// hidden faces included, the closing edge of each face last.
struct AcGiEdgeData {
    std::span<const std::uint16_t> colors;
    std::span<const AcCmEntityColor> trueColors;
    std::span<const AcDbObjectId> layerIds;
    std::span<const AcDbObjectId> linetypeIds;
    std::span<const AcGiVisibility> visibility;
};

struct AcGiFaceData {
    std::span<const AcGiVisibility> visibility;
};

struct AcGiVertexData {
    /// Red, green and blue of each vertex; a filled shell blends between them.
    std::span<const AcCmEntityColor> trueColors;
};

} // namespace sheetwright
