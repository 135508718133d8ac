// A shell with a colour at each vertex, such as a gradient fill, as a PDF mesh of shaded triangles.
#pragma once

#include "runtime/cad/geometry/AcGePoint3d.h"
#include "runtime/cad/graphics/ShellFaces.h"

namespace sheetwright {

class PdfGiWorldGeometry;

/// There is a colour for every vertex. A face with more than three becomes a fan of triangles.
void WriteSmoothShadingPattern(PdfGiWorldGeometry& geometry, std::span<const AcGePoint3d> vertices,
                               std::span<const AcCmEntityColor> colors, std::span<const ShellFace> faces);

} // namespace sheetwright
