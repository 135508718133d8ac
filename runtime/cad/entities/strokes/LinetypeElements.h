// The shapes and texts that a complex linetype sets among its dashes, each as an entity that draws itself.
#pragma once

#include "runtime/cad/geometry/AcGePoint3d.h"

#include <functional>
#include <optional>

namespace sheetwright {

class AcDbEntity;
class AcGeCurve3d;
struct DashLayout;

struct ElementPlacement {
    /// Of the plane that the elements lie in. Without one they follow the curve's direction alone.
    std::optional<AcGeVector3d> normal;
    /// The curve as the view shows it, when the dashes were measured on that.
    const AcGeCurve3d* projection = nullptr;
    /// Changes the elements' size but not their places.
    double sizeFactor = 1;
};

struct ElementReceiver {
    double thickness = 0;
    /// Whether anything within `reach` of the point may show.
    std::function<bool(const AcGePoint3d& point, double reach)> mayShow;
    /// The entity is in no database, and is to be drawn with the traits of the curve.
    std::function<void(const AcDbEntity& element)> draw;
};

void placeLinetypeElements(const AcGeCurve3d& curve, const DashLayout& layout,
                           const ElementPlacement& placement, const ElementReceiver& receiver);

} // namespace sheetwright
