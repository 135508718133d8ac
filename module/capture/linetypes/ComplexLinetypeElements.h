// The shapes and texts that a complex linetype sets among its dashes. A dash array cannot carry them, so each
// is drawn as an entity.
#pragma once

#include "runtime/cad/entities/strokes/LinetypeElements.h"

namespace sheetwright {

class PdfGiWorldGeometry;

/// The caller has made the linetype continuous.
void DrawComplexLinetypeElements(PdfGiWorldGeometry& geometry, const AcGeCurve3d& curve,
                                 const DashLayout& layout, const ElementPlacement& placement);

} // namespace sheetwright
