// The shapes and texts that a complex linetype sets among its dashes. A dash array cannot carry them, so each
// is drawn as an entity.
#pragma once

#include "runtime/cad/geometry/AcGeVector3d.h"

#include <optional>

namespace sheetwright {

class AcGeCurve3d;
class PdfGiWorldGeometry;
struct DashLayout;

struct ElementPlacement {
    /// Of the plane that the elements lie in. Without one they follow the curve's direction alone.
    std::optional<AcGeVector3d> normal;
    /// The curve as the view shows it, when the dashes were measured on that.
    const AcGeCurve3d* projection = nullptr;
    /// Changes the elements' size but not their places.
    double sizeFactor = 1;
};

/// The caller has made the linetype continuous.
void DrawComplexLinetypeElements(PdfGiWorldGeometry& geometry, const AcGeCurve3d& curve,
                                 const DashLayout& layout, const ElementPlacement& placement);

} // namespace sheetwright
