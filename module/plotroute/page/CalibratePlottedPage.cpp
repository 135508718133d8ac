/*
 * Searches a plotted page from its end for three neighbouring markers in an L, removes them and
 * compares their apexes with the places calculated for them. If they disagree, the three pairs of
 * points are solved for a new transform from paper to content, and the plot's scale is read off
 * it. The points in the record must come from the placing of the markers, in the same order.
 */
#include "module/plotroute/page/CalibratePlottedPage.h"

#include "module/conversion/pages/setup/LayoutPageSetup.h"
#include "module/platform/DenseMatrix.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/plotroute/ConverterState.h"
#include "module/plotroute/markers/MarkerRecognition.h"

#include <algorithm>
#include <cmath>

namespace sheetwright {
namespace {

/// In points: what the rounding of a plot's coordinates may come to.
constexpr double kRounding = 0.01;

constexpr int kMarkerCount = 3;
using Apexes = std::array<folium::Point, kMarkerCount>;

bool agree(double a, double b) {
    return std::abs(a - b) <= kRounding;
}

/// The second marker is the corner.
bool formAnL(const Apexes& apexes) {
    const auto [first, corner, last] = apexes;
    // The first leg runs along y and the second along x; the other case is the same L after a
    // quarter turn.
    return (agree(first.x, corner.x) && agree(corner.y, last.y)) ||
           (agree(first.y, corner.y) && agree(corner.x, last.x));
}

std::optional<Apexes> calibrationMarkersAt(const folium::Content* content, int first) {
    Apexes apexes;
    for (int i = 0; i < kMarkerCount; ++i) {
        const std::optional<PlottedTriangle> triangle =
            MarkerCandidate(PageScan.contentElem(content, first + i));
        // Requiring the End code of all three keeps other small filled triangles from passing for
        // the set.
        if (!triangle || ClassifyMarkerTriangle(*triangle) != MarkerCode::End)
            return std::nullopt;
        apexes[i] = (*triangle)[1];
    }
    return formAnL(apexes) ? std::optional(apexes) : std::nullopt;
}

/// What was calculated is more exact than any measurement that agrees with it.
bool lieAsExpected(const Apexes& apexes, const PlottedLayoutRecord& record) {
    return std::ranges::equal(
        apexes, record.calibrationPoints, [&](folium::Point found, const AcGePoint2d& placed) {
            const folium::Point expected = ExpectedApex(record.paperToContent, placed.x, placed.y);
            return agree(found.x, expected.x) && agree(found.y, expected.y);
        });
}

// Solved about the first marker, since the layout's coordinates may be those of a survey.
void solveTransform(const Apexes& apexes, PlottedLayoutRecord& record) {
    const AcGePoint2d origin = record.calibrationPoints.front();
    DenseMatrix onPaper(kMarkerCount, 3);
    DenseMatrix inContent(kMarkerCount, 2);
    for (unsigned row = 0; row < kMarkerCount; ++row) {
        // The first row becomes 0, 0, 1, so the last row of the solution is the place of the first
        // marker in the content.
        const AcGeVector2d offset = (record.calibrationPoints[row] - origin) * kPointsPerMillimetre;
        onPaper.at(row, 0) = offset.x;
        onPaper.at(row, 1) = offset.y;
        onPaper.at(row, 2) = 1;
        inContent.at(row, 0) = apexes[row].x;
        inContent.at(row, 1) = apexes[row].y;
    }
    const std::optional<DenseMatrix> inverse = onPaper.inverse();
    // Limits without width or height put the points in one line, which cannot be solved; the
    // calculated transform then stays.
    if (!inverse)
        return;

    const DenseMatrix m = *inverse * inContent;
    // The translation acts first and takes the first marker to the origin, about which the rest
    // was solved.
    record.paperToContent = ScrivSupport.matrixConcat(
        {m.at(0, 0), m.at(0, 1), m.at(1, 0), m.at(1, 1), m.at(2, 0), m.at(2, 1)},
        folium::Matrix::translation(-origin.x * kPointsPerMillimetre, -origin.y * kPointsPerMillimetre));
    // Without rotation the second number is 0, after a quarter turn the first is, so the larger is
    // the scale in both cases.
    if (const double scale = std::max(std::abs(m.at(0, 0)), std::abs(m.at(0, 1))); scale > 0)
        record.plotScale = scale;
}

} // namespace

void CalibratePlottedPage(folium::Content* content, PlottedLayoutRecord& record) {
    // With ten elements the search starts at index 7; with fewer than three it does not start.
    for (int first = PageScan.contentCount(content) - kMarkerCount; first >= 0; --first) {
        if (const std::optional<Apexes> apexes = calibrationMarkersAt(content, first)) {
            // The index stays the same because the following elements move down after a removal.
            for (int removed = 0; removed < kMarkerCount; ++removed)
                PageCraft.contentRemoveElem(content, first);
            if (!lieAsExpected(*apexes, record))
                solveTransform(*apexes, record);
            return;
        }
    }
}

} // namespace sheetwright
