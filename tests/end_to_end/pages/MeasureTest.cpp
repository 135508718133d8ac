/*
 * Checks what lets a viewer measure on a page in drawing units, and the private data that ties a
 * page to its drawing. The helpers read a page as a viewer would: measureAt() finds the region
 * under a point, and measuredLength() applies that region's factors to a path. The tests compare
 * the result with lengths known from the drawing.
 */
#include "tests/support/Convert.h"

namespace sheetwright::test {
namespace {

constexpr int kDecimal = 2;
constexpr int kArchitectural = 4;

// The line is 200 units long, as its sides are 120 and 160. On paper it measures 100 mm in the
// first viewport and 25 in the second, and only the right factors bring both back to 200. The
// frames are not plotted, so the lines are the only paths on the sheet.
Drawing lineInTwoViewports(int units) {
    const Entities viewports{
        viewport({.centre = {100, 150}, .width = 150, .scale = 0.5}).on("Frames"),
        viewport({.centre = {300, 150}, .width = 150, .scale = 0.125, .twistDegrees = 20}).on("Frames")};
    Drawing drawing = Drawing{}.variable("$LUNITS", {{70, units}}).variable("$LUPREC", {{70, 3}});
    return drawing.layer("Frames", {.plottable = false})
        .add(line({-60, -80}, {60, 80}))
        .layout("Sheet", viewports);
}

/// As a viewer does: the last viewport that holds the first point counts.
QPDFObjectHandle measureAt(const Page& page, Point point) {
    // Stays uninitialised if no region holds the point, so callers must pass one that lies in a
    // viewport or on the model's page.
    QPDFObjectHandle measure;
    for (QPDFObjectHandle region : page.object().getKey("/VP").getArrayAsVector()) {
        const QPDFObjectHandle::Rectangle box = region.getKey("/BBox").getArrayAsRectangle();
        if (Box{{box.llx, box.lly}, {box.urx, box.ury}}.contains(point))
            measure = region.getKey("/Measure");
    }
    return measure;
}

/// In the smallest unit of the distance formats.
double measuredLength(const Page& page, const Subpath& path) {
    QPDFObjectHandle measure = measureAt(page, path.points.front());
    // /X turns page units into the largest unit, and each /C in /D leads on to the next smaller
    // one: 16.67 feet times 12 gives 200 inches. The path must lie wholly in the region of its
    // first point.
    double length = path.length() * measure.getKey("/X").getArrayItem(0).getKey("/C").getNumericValue();
    for (QPDFObjectHandle format : measure.getKey("/D").getArrayAsVector())
        length *= format.getKey("/C").getNumericValue();
    return length;
}

} // namespace

TEST(Measure, ALineHasItsDrawingLengthInTheModelAndInEachViewport) {
    for (const int units : {kDecimal, kArchitectural}) {
        const Pdf pdf = convert(lineInTwoViewports(units));
        for (const int index : {0, 1}) {
            const Page& page = pdf.page(index);
            EXPECT_EQ(page.subpaths().size(), index + 1U);
            for (const Subpath& path : page.subpaths())
                EXPECT_NEAR(measuredLength(page, path), 200, 0.02);
        }
    }
}

TEST(Measure, FeetAndInchesAreShownAsFractions) {
    const Pdf pdf = convert(lineInTwoViewports(kArchitectural));
    QPDFObjectHandle measure = measureAt(pdf.page(1), paper(100, 150));
    // At scale 0.5 an inch of paper, 25.4 mm, shows 50.8 drawing units, which count as inches
    // here.
    EXPECT_EQ(measure.getKey("/R").getUTF8Value(), "1 in = 50.80 in");
    EXPECT_EQ(measure.getKey("/D").getArrayItem(1).getKey("/F").getName(), "/F");
    // The precision of 3 from $LUPREC means eighths for a fraction, 2 to the power 3, but
    // thousandths for the decimal area below.
    EXPECT_EQ(measure.getKey("/D").getArrayItem(1).getKey("/D").getIntValue(), 8);
    EXPECT_EQ(measure.getKey("/A").getArrayItem(0).getKey("/U").getUTF8Value(), "sq ft");
    EXPECT_EQ(measure.getKey("/A").getArrayItem(0).getKey("/D").getIntValue(), 1000);
}

TEST(Measure, TheRatioOfALargeSheetIsToItsRealInch) {
    const PageSetup sheet{.width = 8000, .height = 1000, .window = {{0, 0}, {8000, 1000}}};
    const Drawing drawing =
        Drawing{}.variable("$LUNITS", {{70, kDecimal}}).modelPage(sheet).add(line({100, 100}, {7100, 100}));
    for (const char* method : {"vector", "plot"}) {
        const Pdf pdf = convert(drawing, {"--method", method});
        const Page& page = pdf.page(0);
        // Without a user unit above 1, page inches and real inches would be the same and the ratio
        // below would prove nothing.
        ASSERT_GT(page.object().getKey("/UserUnit").getNumericValue(), 1) << method;
        EXPECT_EQ(measureAt(page, page.mediaBox().centre()).getKey("/R").getUTF8Value(), "1 in = 25.40")
            << method;
        EXPECT_NEAR(measuredLength(page, page.subpaths().at(0)), 7000, 1) << method;
    }
}

TEST(Measure, IsLeftOutOnRequestAndOnASheetWithoutViewports) {
    const Drawing drawing = Drawing{}.add(circle({}, 5)).layout("Sheet", {circle({50, 50}, 5)});
    EXPECT_FALSE(convert(drawing).page(1).object().hasKey("/VP"));
    EXPECT_FALSE(convert(drawing, {"--no-measure"}).page(0).object().hasKey("/VP"));
}

TEST(PieceInfo, LeadsFromThePageBackToTheDrawing) {
    const Pdf pdf = convert(lineInTwoViewports(kDecimal).variable("$FINGERPRINTGUID", {{2, "{0123}"}}));
    const auto privateDataOf = [&](int page) {
        return pdf.page(page).object().getKey("/PieceInfo").getKey("/KVRT").getKey("/Private");
    };

    // Maps a place on the page back to the model. Only the scales and shifts are applied, which is
    // enough for a page that is not turned.
    const QPDFObjectHandle::Matrix m = privateDataOf(0).getKey("/M").getArrayAsMatrix();
    const Point onPage = model(30, 40);
    EXPECT_THAT((Point{m.a * onPage.x + m.e, m.d * onPage.y + m.f}), IsAt({30, 40}));
    EXPECT_EQ(privateDataOf(0).getKey("/I").getStringValue(), "{0123}");
    EXPECT_EQ(privateDataOf(0).getKey("/M1").getArrayNItems(), 16);
    EXPECT_EQ(privateDataOf(1).getKey("/H").getStringValue(), handleOf("LAYOUT Sheet"));
    EXPECT_FALSE(privateDataOf(1).hasKey("/M1"));
    // The PDF standard requires this date on a page that has /PieceInfo.
    EXPECT_TRUE(pdf.page(1).object().hasKey("/LastModified"));
}

} // namespace sheetwright::test
