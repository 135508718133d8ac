// Finds the markers again among the elements of a plotted page.
#pragma once

#include "module/plotroute/markers/MarkerCode.h"
#include "runtime/folium/api/ContentObject.h"
#include "runtime/folium/api/Numbers.h"

#include <array>
#include <optional>

namespace sheetwright {

/// In the plotted content. The second point is the apex.
using PlottedTriangle = std::array<folium::Point, 3>;

/// The corners of an element that may be a marker: a filled path of just a move and two lines.
std::optional<PlottedTriangle> MarkerCandidate(const folium::Element* element);

inline bool IsMarkerCandidate(const folium::Element* element) {
    return MarkerCandidate(element).has_value();
}

/// The code of the triangle's apex angle, to the nearest ten degrees, whatever its size and place.
MarkerCode ClassifyMarkerTriangle(const PlottedTriangle& triangle);
MarkerCode MarkerCodeOf(const folium::Element* element);

/// Where the markers of a position in the layout's units are expected in the content.
folium::Point ExpectedApex(const folium::Matrix& paperToContent, double x, double y);

/// From the expected apex to that of the element; none when it cannot be a marker.
std::optional<folium::Point> MeasureMarkerOffset(const folium::Element* element, folium::Point expectedApex);

/// Reads the markers of one viewport's run. The first of them sets the size that the others may have.
class MarkerReader {
public:
    explicit MarkerReader(folium::Point expectedApex) : expectedApex_(expectedApex) {}

    /// None for whatever is not a marker of that size near the expected place.
    MarkerCode codeAt(const folium::Element* element);

private:
    folium::Point expectedApex_;
    double longestLeg_ = 0;
};

} // namespace sheetwright
