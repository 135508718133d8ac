/*
 * Calls the world geometry's primitives and reads the saved page back, as ink at chosen points or
 * as the paths and subpaths of its content. Transforms, clips and traits act on the calls that
 * follow them, and drawn commits and saves, so a test draws everything before it looks.
 */
#include "runtime/cad/geometry/Angles.h"
#include "runtime/cad/graphics/AcGiShellData.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/ScopeExit.h"
#include "tests/module/capture/CaptureFixture.h"

namespace sheetwright::test {
namespace {

using testing::ElementsAre;
using WorldGeometry = CaptureFixture;

// Vertices 0 to 3 are one square and 4 to 7 the same square moved by 50 both ways, so they overlap
// from 150 to 200.
const std::vector<AcGePoint3d> kTwoSquares = {{100, 100, 0}, {200, 100, 0}, {200, 200, 0}, {100, 200, 0},
                                              {150, 150, 0}, {250, 150, 0}, {250, 250, 0}, {150, 250, 0}};

TEST_F(WorldGeometry, ArcsGetTheirSectorOrChordLines) {
    const AcGeVector3d up = AcGeVector3d::kZAxis;
    // The sector adds the radii to (150, 100) and (100, 150), which the points (125, 100) and
    // (100, 125) below lie on.
    geometry().circularArc({100, 100, 0}, 50, up, AcGeVector3d::kXAxis, kHalfPi, kAcGiArcSector);
    // With a sweep of zero there must be no radius either, hence the blank point (325, 100).
    geometry().circularArc({300, 100, 0}, 50, up, AcGeVector3d::kXAxis, 0, kAcGiArcSector);
    // Three points give the centre (100, 300) and radius 50. The chord passes through the centre,
    // and the lower half at (100, 250) stays blank.
    geometry().circularArc({50, 300, 0}, {100, 350, 0}, {150, 300, 0}, kAcGiArcChord);
    geometry().circle({250, 300, 0}, {300, 350, 0}, {350, 300, 0});

    const Pdf pdf = drawn();
    for (const Point ink : {Point{125, 100}, {100, 125}, {100, 300}, {100, 350}, {300, 250}})
        EXPECT_TRUE(pdf.page(0).hasInkAt(ink)) << ink;
    for (const Point blank : {Point{125, 125}, {325, 100}, {100, 250}})
        EXPECT_FALSE(pdf.page(0).hasInkAt(blank)) << blank;
}

TEST_F(WorldGeometry, EndlessLinesDefinedOffThePageCrossIt) {
    geometry().xline({-5000, 100, 0}, {-4999, 100, 0});
    geometry().ray({200, 9000, 0}, {200, 8999, 0});
    // Starts above the page and runs upwards, so it adds no subpath and only two are expected
    // below.
    geometry().ray({300, 9000, 0}, {300, 9001, 0});

    const std::vector<Subpath> lines = drawn().page(0).subpaths();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0].points, ElementsAre(IsAt({0, 100}), IsAt({400, 100})));
    EXPECT_THAT(lines[1].points, ElementsAre(IsAt({200, 400}), IsAt({200, 0})));
}

TEST_F(WorldGeometry, PopsRestoreWhatWasPushedAndSpareOnesAreHarmless) {
    geometry().pushModelTransform(AcGeMatrix3d::scaling(2));
    // At a scale of 2, a deviation of 0.05 in the model is 0.1 on the page.
    EXPECT_DOUBLE_EQ(CurrentPdfGiWorldDraw->deviation(), 0.05);
    // On the page the clip spans 200 to 400 and the line below runs at y = 300 from 0 to 400, so
    // only its right half shows.
    geometry().pushClipPolygon(std::span(kTwoSquares).first(4));
    geometry().line({0, 150, 0}, {200, 150, 0});
    // The second round finds nothing left to pop and must change nothing.
    for (int i = 0; i < 2; ++i) {
        geometry().popClipBoundary();
        geometry().popModelTransform();
    }
    geometry().line({0, 150, 0}, {200, 150, 0});

    const Pdf pdf = drawn();
    EXPECT_TRUE(pdf.page(0).hasInkAt({300, 300}));
    EXPECT_FALSE(pdf.page(0).hasInkAt({100, 300}));
    EXPECT_TRUE(pdf.page(0).hasInkAt({100, 150}));
}

TEST_F(WorldGeometry, AClipFarOffThePageHidesEverything) {
    geometry().pushModelTransform(AcGeVector3d(1e7, 0, 0));
    geometry().pushClipPolygon(std::span(kTwoSquares).first(4));
    // The clip keeps its place near x = 10,000,100 when the transform goes. If a clip that far
    // away were dropped instead of kept, the line would show.
    geometry().popModelTransform();
    geometry().line({0, 150, 0}, {400, 150, 0});
    EXPECT_FALSE(drawn().page(0).hasInkAt({150, 150}));
}

TEST_F(WorldGeometry, MeshEdgesAreNumberedByRowsThenColumns) {
    const AcGePoint3d grid[] = {{100, 100, 0}, {200, 100, 0}, {100, 200, 0}, {200, 200, 0}};
    const std::uint16_t colors[] = {1, 1, 5, 5};
    // Edges 0 and 1 run along the rows, 2 and 3 along the columns. The visible ones are 0, from
    // (100, 100) to (200, 100), and 3, from (200, 100) to (200, 200), which has colour 5.
    const AcGiVisibility visibility[] = {kAcGiVisible, kAcGiInvisible, kAcGiInvisible, kAcGiVisible};
    const AcGiEdgeData edges{.colors = colors, .visibility = visibility};
    geometry().mesh(2, 2, grid, &edges, nullptr, nullptr);

    const std::vector<Path> paths = drawn().page(0).paths();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_THAT(paths[0].bounds().centre(), IsAt({150, 100}));
    EXPECT_THAT(paths[1].bounds().centre(), IsAt({200, 150}));
    EXPECT_EQ(paths[1].strokeColour, kBlue);
}

TEST_F(WorldGeometry, ShellEdgesOfHiddenAndDamagedFacesAreCounted) {
    // The faces use edges 0 to 2, 3 to 5 and 6 to 8, whether they are drawn or not. The second
    // names a vertex 99 that does not exist, and the last promises nine vertices but has two. Edge
    // 7 is thus the one from vertex 5 to 6, while edge 0 is visible but belongs to the hidden
    // face.
    const std::int32_t faces[] = {3, 0, 1, 2, 3, 0, 1, 99, 3, 4, 5, 6, 9, 0, 1};
    const AcGiVisibility faceVisibility[] = {kAcGiInvisible};
    std::vector<AcGiVisibility> edgeVisibility(9, kAcGiInvisible);
    edgeVisibility[0] = edgeVisibility[7] = kAcGiVisible;
    const AcGiEdgeData edges{.visibility = edgeVisibility};
    const AcGiFaceData faceData{faceVisibility};
    // Discards earlier warnings, so that the check at the end sees only those of this shell.
    takeWarnings();
    geometry().shell(kTwoSquares, faces, &edges, &faceData, nullptr);

    const std::vector<Subpath> lines = drawn().page(0).subpaths();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0].points, ElementsAre(IsAt({250, 150}), IsAt({250, 250})));
    EXPECT_THAT(takeWarnings(), ElementsAre(testing::HasSubstr("damaged mesh face")));
}

TEST_F(WorldGeometry, FilledFacesThatOverlapStayFilled) {
    const std::int32_t faces[] = {4, 0, 1, 2, 3, 4, 4, 5, 6, 7};
    geometry().traits.setFillType(kAcGiFillAlways);
    geometry().shell(kTwoSquares, faces, nullptr, nullptr, nullptr);
    // The point lies in both squares. Filled as one even-odd path, the overlap would be a hole.
    EXPECT_TRUE(drawn().page(0).hasInkAt({175, 175}));
}

TEST_F(WorldGeometry, AShadedFaceMayHaveAnyNumberOfVertices) {
    constexpr int kCount = 200;
    std::vector<AcGePoint3d> rim;
    std::vector<std::int32_t> face{kCount};
    for (int i = 0; i < kCount; ++i) {
        rim.emplace_back(200 + 100 * std::cos(i * kTwoPi / kCount), 200 + 100 * std::sin(i * kTwoPi / kCount),
                         0);
        face.push_back(i);
    }
    const std::vector<AcCmEntityColor> colors(kCount, {0, 255, 0});
    const AcGiVertexData vertices{colors};
    geometry().traits.setFillType(kAcGiFillAlways);
    geometry().shell(rim, face, nullptr, nullptr, &vertices);

    const Pdf pdf = drawn();
    EXPECT_THAT(pdf.page(0).colourAt({150, 140}), LooksLike(kGreen));
    // This corner is inside the polygon's bounding box but 127 from its centre, beyond the radius
    // of 100.
    EXPECT_FALSE(pdf.page(0).hasInkAt({110, 110}));
}

TEST_F(WorldGeometry, ContentLostToALibraryErrorFailsTheCommit) {
    // The line stays pending until the flush, so that is where the replaced function is called.
    geometry().line({0, 0, 0}, {10, 10, 0});
    {
        const ScopedValue failing(PageCraft.newPaintedPath,
                                  [](folium::PathData, const folium::GraphicsState&, folium::PaintOp)
                                      -> folium::Ref<folium::Element> { RaiseFoliumError("out of memory"); });
        EXPECT_NO_THROW(geometry().flushPendingPath());
    }
    // The replaced function is back by now, so this throws the error kept from the flush. Throwing
    // it also forgets it, and the next commit succeeds.
    EXPECT_THROW(geometry().commitContent(), FoliumError);
    EXPECT_NO_THROW(geometry().commitContent());
}

} // namespace
} // namespace sheetwright::test
