// The polygons of a filled path, as the joiner reads and writes them.
#pragma once

#include "runtime/folium/api/Numbers.h"
#include "runtime/folium/api/PathData.h"

#include <optional>
#include <vector>

namespace sheetwright {

/// Closed, and with more than two vertices.
struct CPathPolygon {
    std::vector<folium::Point> vertices;
    bool isRectangle = false; ///< still the four corners that a rectangle operator made

    /// Positive when it runs anticlockwise.
    double area() const;
    double perimeter() const;

    /// Whether it turns round just once, as every polygon does that does not cross itself.
    bool turnsOnce() const;

    /// Drops each vertex that repeats the one before it.
    void dropRepeats();
};

/// Moved by `offset`, and without the subpaths that enclose nothing. None for a path with a curve.
std::optional<std::vector<CPathPolygon>> ReadPolygons(folium::PathData data, folium::Point offset);

/// Takes `offset` off again.
std::vector<folium::PathWord> WritePolygons(const std::vector<CPathPolygon>& polygons, folium::Point offset);

} // namespace sheetwright
