// The data of a shading that is a free-form mesh of triangles, in RGB, with 8 bits for a flag, 32 for a
// coordinate and 8 for a component.
#pragma once

#include "runtime/folium/api/Numbers.h"

#include <cstdint>
#include <string>

namespace sheetwright::folium {

/// Every three vertices are a triangle of their own. `range` is what the shading's "Decode" gives for x and
/// y.
void appendMeshVertex(std::string& data, const Point& point, std::uint32_t rgb, const Rect& range);

} // namespace sheetwright::folium
