// What becomes of a plot that does not come out as it was prepared, which the host's own printer never gives.

#include "module/plotroute/ConverterState.h"
#include "module/plotroute/markers/MarkerRecognition.h"
#include "module/plotroute/page/CalibratePlottedPage.h"
#include "module/plotroute/page/PlaceOnFinalPage.h"
#include "module/plotroute/page/SplitPlottedPage.h"
#include "runtime/system/Diagnostics.h"
#include "tests/support/FoliumFixture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <numbers>

namespace sheetwright::test {
namespace {

using enum MarkerCode;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A single stroked line. Markers are filled, so the two can be told apart in the saved page.
const std::string kInk = "10 10 m 90 90 l S ";

// Draws a filled triangle that opens to the right of its apex, with two sides of length 3. The
// apex is the middle point of the path. ApexAngleOf() is in degrees, so dividing by 360 gives half
// of it in radians: for 60 degrees the half is 30, and the other corners lie 2.598 to the right
// and 1.5 above and below.
std::string marker(MarkerCode code, Point apex) {
    const double half = ApexAngleOf(code) * std::numbers::pi / 360;
    const double x = apex.x + 3 * std::cos(half);
    const double rise = 3 * std::sin(half);
    return fmt::format("{:.3f} {:.3f} m {:.3f} {:.3f} l {:.3f} {:.3f} l f ", x, apex.y + rise, apex.x, apex.y,
                       x, apex.y - rise);
}

// The three markers share one apex and differ in their angle, with the ink between the layer
// marker and the end marker.
std::string run(Point apex) {
    return marker(Start, apex) + marker(Layer, apex) + kInk + marker(End, apex);
}

class PlottedPage : public FoliumFixture {
protected:
    /// With one layer, and its markers expected at that place of the page.
    void addView(Point apex) {
        auto& view = *record.viewportContexts.emplace_back(
            std::make_unique<ViewportMarkerContext>(AcDbObjectId(), AcDbObjectId(), AcDbObjectId(), false));
        // Apexes are given in points as in the page content, while the record holds millimetres.
        view.markerPos = {apex.x / kPointsPerMillimetre, apex.y / kPointsPerMillimetre};
        view.positionValid = true;
        view.layerIds.emplace_back();
    }

    Point inContent(const AcGePoint2d& point) const {
        const auto [x, y] = ExpectedApex(record.paperToContent, point.x, point.y);
        return {x, y};
    }

    PlottedLayoutRecord record;
};

TEST_F(PlottedPage, CalibrationMeasuresTheTransformFromRealMarkersOnly) {
    // The coordinates are large on purpose, to show that the small distances between the points
    // survive. The second point is the corner, with arms of 10 and 20 units.
    record.calibrationPoints = {{{5e6, 3e6 + 10}, {5e6, 3e6}, {5e6 + 20, 3e6}}};
    // The same corner turned by 90 degrees and five times as large: 10 units up become 50 points
    // to the right, and 20 units to the right become 100 points down. So the fourth corner of the
    // rectangle lands at 150 200.
    const std::string turned = marker(End, {150, 300}) + marker(End, {100, 300}) + marker(End, {100, 200});
    const std::string decoy = marker(Start, {10, 50}) + marker(Start, {10, 10}) + marker(Start, {50, 10});
    // The single marker in front and the decoy with the wrong code have to be passed over.
    readPage(marker(End, {200, 200}) + turned + decoy);
    CalibratePlottedPage(content, record);

    // Seven markers were drawn and the three that were recognised are removed.
    EXPECT_EQ(PageScan.contentCount(content), 4);
    EXPECT_THAT(inContent({5e6 + 20, 3e6 + 10}), IsAt({150, 200}));
    EXPECT_NEAR(record.plotScale, 5 / kPointsPerMillimetre, 1e-6);
}

TEST_F(PlottedPage, RunsAreFoundWhenThePlotIsShiftedAndItsViewportsAreReversed) {
    for (const Point apex : {Point{200, 200}, {100, 100}, {300, 100}})
        addView(apex);
    // The views were added as 200, 100, 300, but the plot has the last two swapped and everything
    // moved by 10 5.
    readPage(run({210, 205}) + run({310, 105}) + run({110, 105}));
    SplitPlottedPage(content, record);

    EXPECT_THAT(takeWarnings(), IsEmpty());
    EXPECT_EQ(PageScan.contentCount(content), 3);
    // The shift found from the markers has gone into the transform.
    EXPECT_THAT(inContent({0, 0}), IsAt({10, 5}));
}

TEST_F(PlottedPage, ARunThatLostAMarkerKeepsAllInkAndNoMarker) {
    const Point sheet{200, 200};
    const Point viewport{100, 100};
    addView(sheet);
    addView(viewport);
    // Matches the page built below, where the viewport's run precedes that of the sheet.
    record.drawViewportsFirst = true;
    for (const MarkerCode lost : kMarkerCodes) {
        std::string damaged = run(viewport);
        // Takes one marker out of the viewport's run and leaves its ink and the sheet's run whole.
        damaged.erase(damaged.find(marker(lost, viewport)), marker(lost, viewport).size());
        readPage(damaged + run(sheet));
        SplitPlottedPage(content, record);

        EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("cannot be split")));
        const Pdf pdf = save();
        // Two stroked paths are the ink of both runs. A marker left behind would appear as a
        // further path that is filled.
        EXPECT_THAT(pdf.page(0).paths(),
                    ElementsAre(testing::Field(&Path::stroked, true), testing::Field(&Path::stroked, true)));
    }
}

TEST_F(PlottedPage, ClipsMoveWithTheContentAndAreCutToThePrintableArea) {
    // There is no q or Q, so the second clip is cut by the first. The fills show as 100 by 50 and
    // 50 by 150.
    readPage("0 0 100 150 re W n 0 0 200 50 re f 0 0 50 150 re W n 0 0 200 200 re f");
    // Doubles the size and moves by 20, so the fills cover x 20 to 220 up to y 100, and x 20 to
    // 120 up to y 300.
    record.contentToPage = {2, 0, 0, 2, 20, 0};
    record.pageWidth = record.pageHeight = 400;
    // On a page of 400 these leave y from 30 to 250, which cuts the content at the bottom and at
    // the top.
    record.margins = {10, 30, 10, 150};
    PlaceOnFinalPage(page, content, record);

    const Pdf pdf = save();
    const Box ink = pdf.page(0).picture().inkBounds();
    EXPECT_THAT(ink.min, IsWithin(1.5, Point{20, 30}));
    EXPECT_THAT(ink.max, IsWithin(1.5, Point{220, 250}));
    // At this height just the narrow fill shows. Its clip ends at x 120 once it has been scaled
    // along with the content, between the two places tested.
    EXPECT_TRUE(pdf.page(0).hasInkAt({115, 200}));
    EXPECT_FALSE(pdf.page(0).hasInkAt({125, 200}));
}

} // namespace
} // namespace sheetwright::test
