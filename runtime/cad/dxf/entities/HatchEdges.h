// The edges that a hatch's boundary is made of, brought into closed loops however their producer listed them.
#pragma once

#include "runtime/cad/dxf/tags/Groups.h"
#include "runtime/cad/geometry/curves/AcGeCurve2d.h"

#include <memory>
#include <vector>

namespace sheetwright::dxf {

using HatchEdges = std::vector<std::shared_ptr<const AcGeCurve2d>>;

/// Each edge starts where the one before it ends. What is stored as one loop can be several.
std::vector<HatchEdges> readEdgeLoops(const Groups& loop);

} // namespace sheetwright::dxf
