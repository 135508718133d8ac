// Fills that look alike and follow each other, so that their order does not matter. Joining them takes out
// every edge that two of them share. What is left are the outlines of the areas that they cover and of the
// holes in those, in whatever order the pieces came, and for one look-up per edge.
#pragma once

#include "module/plotroute/joining/CPathPolygon.h"
#include "runtime/folium/api/ContentObject.h"

#include <vector>

namespace sheetwright {

/// The polygons of one path element.
struct CPathShape {
    folium::Element* element = nullptr;
    std::vector<CPathPolygon> polygons;
    bool fillsByWinding = false;

    /// Set when it has taken in others. Those may overlap, so it then has to be filled by the winding rule.
    bool isJoined = false;
};

using CShapeGroup = std::vector<CPathShape>;

/// The first shape of each area gets all its outlines, and the others are left without polygons. Shapes that
/// meet only in corners, or that share an edge from the same side, stay apart.
void JoinShapeGroup(CShapeGroup& group);

} // namespace sheetwright
