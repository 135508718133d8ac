/*
 * A marker is recognised by its form: a filled path of exactly three points, whose apex angle is
 * rounded to a code. MarkerCandidate does the cheap test on the path data and gives the corners in
 * content coordinates, and the other functions build on it. MarkerReader also checks the place and
 * the size, and it takes the size from the first marker it accepts, so its answers depend on the
 * order of the calls.
 */
#include "module/plotroute/markers/MarkerRecognition.h"

#include "module/conversion/pages/setup/LayoutPageSetup.h"
#include "module/platform/folium/FoliumTables.h"
#include "runtime/cad/geometry/Angles.h"

#include <algorithm>
#include <cmath>

namespace sheetwright {
namespace {

// In points of the plot.
constexpr double kPlaceTolerance = 3;
constexpr double kSizeTolerance = 1;

// The apex is the corner between the two legs, which is corner 1 if the path starts at an end of
// the base.
struct Sides {
    double firstLeg;
    double secondLeg;
    double base;

    double apexDegrees() const {
        const double cosine =
            (firstLeg * firstLeg + secondLeg * secondLeg - base * base) / (2 * firstLeg * secondLeg);
        // Rounding can push the cosine of a very flat triangle just past 1 or -1, where acos would
        // give NaN.
        return std::acos(std::clamp(cosine, -1.0, 1.0)) * 180 / kPi;
    }
};

double distance(folium::Point a, folium::Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// A printer may start the path at any corner. No marker is sharper than 60 degrees, so then the longest side
/// is its base.
Sides sidesOf(const PlottedTriangle& triangle) {
    std::array lengths{distance(triangle[0], triangle[1]), distance(triangle[1], triangle[2]),
                       distance(triangle[2], triangle[0])};
    // A right-angled marker with legs of 10 that starts at its apex gives the lengths 10, 14.1 and
    // 10. The angle then comes out as 45 degrees, and sorting puts 14.1 last, which gives 90.
    if (Sides{lengths[0], lengths[1], lengths[2]}.apexDegrees() < ApexAngleOf(MarkerCode::Layer))
        std::ranges::sort(lengths);
    return {lengths[0], lengths[1], lengths[2]};
}

} // namespace

std::optional<PlottedTriangle> MarkerCandidate(const folium::Element* element) {
    if (PageScan.elemType(element) != folium::ElementType::Path ||
        !folium::fills(PageScan.pathPaintOp(element)))
        return std::nullopt;
    const folium::PathData data = PageScan.pathData(element);
    // A move and two lines of three words each make 9. The size is tested first, so that the later
    // words can be read. A path with an explicit close is longer and does not pass.
    if (data.size() != 9 || data[0] != folium::kMoveTo || data[3] != folium::kLineTo ||
        data[6] != folium::kLineTo)
        return std::nullopt;
    const folium::Matrix matrix = PageScan.elemMatrix(element);
    const auto pointAt = [&](std::size_t word) {
        return ScrivSupport.matrixTransformPoint(
            matrix, {folium::fixedToFloat(data[word + 1]), folium::fixedToFloat(data[word + 2])});
    };
    return PlottedTriangle{pointAt(0), pointAt(3), pointAt(6)};
}

MarkerCode ClassifyMarkerTriangle(const PlottedTriangle& triangle) {
    // Rounds to the nearest ten: 87 degrees gives floor(9.2) = 9 and so Start, and 96 gives 10 and
    // so End. An angle of 75 rounds to 80, which no code has.
    const double tens = std::floor(sidesOf(triangle).apexDegrees() / 10 + 0.5);
    const auto code = std::ranges::find(kMarkerCodes, tens * 10, ApexAngleOf);
    return code == std::end(kMarkerCodes) ? MarkerCode::None : *code;
}

// Judges by form alone. A triangle of any size and at any place can give a code here.
MarkerCode MarkerCodeOf(const folium::Element* element) {
    const std::optional<PlottedTriangle> triangle = MarkerCandidate(element);
    return triangle ? ClassifyMarkerTriangle(*triangle) : MarkerCode::None;
}

// Takes x and y in millimetres on the paper.
folium::Point ExpectedApex(const folium::Matrix& paperToContent, double x, double y) {
    return ScrivSupport.matrixTransformPoint(paperToContent,
                                             {x * kPointsPerMillimetre, y * kPointsPerMillimetre});
}

std::optional<folium::Point> MeasureMarkerOffset(const folium::Element* element, folium::Point expectedApex) {
    const std::optional<PlottedTriangle> triangle = MarkerCandidate(element);
    if (!triangle)
        return std::nullopt;
    // Takes corner 1 as the apex. The angle is not looked at, so any filled triangle gives an
    // offset.
    return folium::Point{(*triangle)[1].x - expectedApex.x, (*triangle)[1].y - expectedApex.y};
}

MarkerCode MarkerReader::codeAt(const folium::Element* element) {
    const std::optional<PlottedTriangle> triangle = MarkerCandidate(element);
    if (!triangle || std::abs((*triangle)[1].x - expectedApex_.x) > kPlaceTolerance ||
        std::abs((*triangle)[1].y - expectedApex_.y) > kPlaceTolerance)
        return MarkerCode::None;
    const MarkerCode code = ClassifyMarkerTriangle(*triangle);
    const Sides sides = sidesOf(*triangle);
    const double leg = std::max(sides.firstLeg, sides.secondLeg);
    // The first marker found at the expected place sets the limit for all later ones. If its leg
    // is 10, the limit is 11, and a later triangle with a leg of 12 counts as part of the drawing.
    // Smaller triangles still pass.
    if (code != MarkerCode::None && longestLeg_ == 0)
        longestLeg_ = leg + kSizeTolerance;
    return leg <= longestLeg_ ? code : MarkerCode::None;
}

} // namespace sheetwright
