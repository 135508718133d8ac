// The printer is replaced here by one that writes down what it is given: "[" for a start marker, "|" for a
// layer marker, "]" for an end marker, and for every other entity the initial of its layer.

#include "app/Runtime.h"
#include "module/capture/PdfGiContext.h"
#include "module/conversion/pages/setup/LayoutPageSetup.h"
#include "module/platform/CRegistry.h"
#include "module/platform/folium/FoliumSession.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/plotroute/ConverterState.h"
#include "module/plotroute/markers/MarkerRecognition.h"
#include "module/plotroute/preparation/ConvertLayoutByPrinting.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"
#include "runtime/cad/editor/PrinterJob.h"
#include "runtime/cad/editor/SystemVariables.h"
#include "runtime/cad/editor/automation/HostAutomation.h"
#include "runtime/cad/editor/views/ViewportOutline.h"
#include "runtime/cad/entities/blocks/AcDbBlockReference.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "runtime/cad/entities/faces/AcDbSolid.h"
#include "runtime/cad/entities/proxy/AcDbProxyEntity.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/files/Path.h"
#include "tests/support/Drawing.h"
#include "tests/support/Files.h"

#include <gmock/gmock.h>

#include <fstream>
#include <numbers>

namespace sheetwright::test {
namespace {

using testing::ElementsAre;

std::string layerName(AcDbObjectId id) {
    return toUtf8(objectOf<AcDbLayerTableRecord>(id)->getName());
}

// Read from right to left: world to display coordinates, view centre to the origin, scaling by
// paper height over view height, and finally a shift to the viewport's centre on the sheet.
AcGeMatrix3d worldToSheet(const AcDbViewport& viewport) {
    return AcGeMatrix3d::translation(viewport.centerPoint().asVector()) *
           AcGeMatrix3d::scaling(viewport.height() / viewport.viewHeight()) *
           AcGeMatrix3d::translation(-AcGeVector3d(viewport.viewCenter().asVector())) *
           displayToWorld(viewport.viewDirection(), viewport.viewTarget(), viewport.twistAngle()).inverse();
}

/// One view as it is plotted.
struct Listing {
    // Walks a block in drawing order and goes down into block references, multiplying their
    // transforms onto toSheet. The inherited layer is the one that entities on layer "0" take
    // over.
    void list(AcDbObjectId blockId, const AcGeMatrix3d& toSheet, AcDbObjectId inherited, int depth = 0) {
        for (const AcDbObjectId id : objectOf<AcDbBlockTableRecord>(blockId)->entityIds()) {
            const AcDbEntity* entity = objectOf<AcDbEntity>(id);
            if (!entity || AcDbViewport::cast(entity))
                continue;
            // The resolved layer is also what a nested reference hands down, so a line on "0"
            // inside two references on "0" still gets the layer of the outermost one.
            const AcDbObjectId layerId = layerName(entity->layerId()) == "0" ? inherited : entity->layerId();
            // This comes before the descent, so a reference on a layer that is frozen or not
            // plotted hides its whole content, whatever layers that content is on.
            if (!objectOf<AcDbLayerTableRecord>(layerId)->isPlottable() ||
                (viewport && viewport->isLayerFrozenInViewport(layerId)))
                continue;
            if (const auto* reference = AcDbBlockReference::cast(entity)) {
                // The depth limit ends the walk for blocks that contain themselves.
                if (depth < 20)
                    list(reference->blockTableRecord(), toSheet * reference->blockTransform(), layerId,
                         depth + 1);
            } else if (layerName(layerId).starts_with("Tavenor")) {
                // Whatever lies on such a layer is taken to be a solid; the cast result is used
                // without a test.
                listMarker(*AcDbSolid::cast(entity), toSheet);
            } else {
                text += layerName(layerId).front();
            }
        }
    }

    void listMarker(const AcDbSolid& marker, const AcGeMatrix3d& toSheet) {
        PlottedTriangle triangle;
        // The first three corners are classified after all transforms, so a marker inside a turned
        // or unevenly scaled block is recognised only if its shape on the sheet is right.
        for (std::size_t index = 0; index < triangle.size(); ++index) {
            const AcGePoint3d corner = toSheet * marker.corners()[index];
            triangle[index] = {corner.x, corner.y};
        }
        const MarkerCode code = ClassifyMarkerTriangle(triangle);
        text += code == MarkerCode::Start   ? "["
                : code == MarkerCode::Layer ? "|"
                : code == MarkerCode::End   ? "]"
                                            : "?";
        // The marker's own sign is already in the text here. In a run that ends with "]]]]" the
        // first end marker therefore still adds its apex, and the three after it do not.
        if (!text.ends_with("]]"))
            apexes.addPoint({triangle[1].x, triangle[1].y});
    }

    // Null for the run of the layout itself, where no layers are frozen per viewport.
    const AcDbViewport* viewport = nullptr;
    std::string text;
    AcDbExtents2d apexes; ///< Without those of the calibration markers.
};

// The result of the latest plot, kept outside the fixture because the plot engine is a free
// function. Run 0 is the layout's own space, and the viewports follow in drawing order, so that an
// index also fits the record's viewportContexts.
std::vector<Listing> runs;
AcDbPlotSettings::Sheet plottedSheet;

// Stands in for the plot engine. It lists the drawing in the state in which the preparation left
// it, then writes the output file that a real plot would leave behind.
bool listPlot(AcDbObjectId layoutId) {
    const AcDbDatabase& database = *layoutId.database();
    const AcDbLayout& layout = *objectOf<AcDbLayout>(layoutId);
    plottedSheet = layout.sheet();
    runs.assign(1, {});
    const auto& modelView = *objectOf<AcDbViewportTableRecord>(database.activeViewId());
    // Model space has to go through the active view, while paper space already is in sheet
    // coordinates and needs the identity.
    runs[0].list(layout.getBlockTableRecordId(),
                 layout.isModelLayout() ? modelView.worldToProjected() : AcGeMatrix3d(),
                 database.layerZero());
    for (const AcDbObjectId id :
         objectOf<AcDbBlockTableRecord>(layout.getBlockTableRecordId())->entityIds()) {
        const auto* viewport = objectOf<AcDbViewport>(id);
        // Viewports that are off or have a number below 2 get no run.
        if (viewport && viewport->number() > 1 && viewport->isOn())
            runs.emplace_back(Listing{.viewport = viewport})
                .list(database.modelSpaceId(), worldToSheet(*viewport), database.layerZero());
    }
    // The output path comes from the registry key of this job, so the key must exist while the
    // engine runs. A missing value makes value() throw.
    const CRegistry job(RegistryRoot::CurrentUser,
                        printerJobKey(database.fileName(), layout.getLayoutName()));
    std::ofstream(NativePath(job.getStringW(u"OutFile").value()).str()) << "plotted";
    return true;
}

class Preparation : public testing::Test {
protected:
    Preparation() {
        OpenFoliumSession();
        setPlotEngine(listPlot);
    }
    // The body runs before the members are destroyed, so the drawing context goes while the
    // runtime still exists. Leftover warnings are taken so that they do not count in the next
    // test.
    ~Preparation() override {
        setPlotEngine(nullptr);
        DestroyDrawingContext();
        takeWarnings();
    }

    AcDbDatabase& open(const Drawing& drawing) {
        return *runtime.openDrawing(folder.write("plan.dxf", drawing.dxf())).database();
    }

    ui::PrintJobResult plot(const Drawing& drawing, std::u16string_view layoutName) {
        return plot(open(drawing), layoutName);
    }

    // Follows the order of a conversion: make the layout current, create the context for the
    // database, set up the page, reset the page state, then print. The page setup is built anew
    // for each call, so one fixture can plot repeatedly. The layout id is kept for record().
    ui::PrintJobResult plot(AcDbDatabase& database, std::u16string_view layoutName) {
        layoutId = acdbHostApplicationServices()->layoutManager().findLayoutNamed(layoutName);
        database.setCurrentLayoutId(layoutId);
        PdfGiContext::forDatabase(&database);
        SetupLayoutPage(setup.emplace(database), layoutId);
        ResetPlotRoutePage(state);
        return ConvertLayoutByPrinting(state, *setup, widePath(folder / "plotted.pdf"));
    }

    // Belongs to the layout plotted last; at() throws if the plot noted nothing for it.
    const PlottedLayoutRecord& record() { return state.layouts.at(layoutId); }

    /// The run's text with the layer that the context has noted behind each layer marker. Its markers must be
    /// in place.
    std::string marked(std::size_t index) {
        const ViewportMarkerContext& context = *record().viewportContexts.at(index);
        // The box around all marker apexes of the run must lie within 0.00001 of the noted
        // position in both directions, so one stray marker is enough to fail.
        EXPECT_TRUE(AcDbExtents2d(context.markerPos, context.markerPos)
                        .grownBy(1e-5)
                        .contains(runs.at(index).apexes));
        // Each layer marker uses up one noted layer below. With "[|AA" and the noted layer A the
        // result is "[ A:AA".
        EXPECT_EQ(std::ranges::count(runs[index].text, '|'), std::ssize(context.layerIds));
        std::string text;
        std::size_t next = 0;
        for (const char token : runs[index].text)
            text += token == '|' ? ' ' + layerName(context.layerIds.at(next++)) + ':' : std::string(1, token);
        return text;
    }

    // The layers differ in their initials, since a run shows no more than the initial.
    static Drawing layered() { return Drawing{}.layer("A").layer("B").layer("C"); }
    static Entity lineOn(const std::string& layer) { return line({0, 0}, {10, 10}).on(layer); }

    ScratchFolder folder;
    Runtime runtime;
    ConverterState state;
    AcDbObjectId layoutId;
    std::optional<LayoutPageSetup> setup;
};

} // namespace

TEST_F(Preparation, EveryChangeOfLayerGetsAMarkerAlsoInsideBlocksAndAllIsUndone) {
    const Drawing drawing =
        layered()
            .layer("N", {.plottable = false})
            .block("plain", {lineOn("0"), lineOn("N")})
            .block("mixed", {lineOn("0"), lineOn("C"), insert("plain")}, pointTags(10, {3, 4}))
            .block("outer", {insert("mixed", {{5, 0}, 30, {-2, 3, 1}}).on("B")})
            .addAll({lineOn("A"), lineOn("A"), lineOn("N"), insert("plain").on("A"),
                     insert("outer", {{9, 9}, 45}), insert("mixed").on("A").with({{70, 2}, {44, 20.0}})});
    AcDbDatabase& database = open(drawing);
    // The proxy is appended last, which gives the final "B:B".
    auto proxy = std::make_unique<AcDbProxyEntity>();
    proxy->setLayer(AcDbLayerTable::of(database).getAt(u"B"));
    objectOf<AcDbBlockTableRecord>(database.modelSpaceId())->appendAcDbEntity(std::move(proxy));
    EXPECT_EQ(plot(database, u"Model"), ui::PrintJobResult::Produced);

    // The first AAA is the two lines and the line on "0" in "plain"; the lines on N are not
    // plotted. "outer" on "0" holds "mixed" on B, which gives B, C and B. The two columns of the
    // last reference give A, C, A twice, and the neighbouring A's share one marker.
    EXPECT_EQ(marked(0), "[ A:AAA B:B C:C B:B A:A C:C A:AA C:C A:A B:B]]]]");

    Listing afterwards;
    afterwards.list(database.modelSpaceId(), {}, database.layerZero());
    // Listing does not repeat a reference for its columns, so "ACA" appears once here. That it
    // appeared twice in the plot shows that the drawing had been changed for it and is now
    // restored.
    EXPECT_EQ(afterwards.text, "AAABCBACAB");
    // Layer 0 and A, B, C and N; the layers of the markers are gone.
    EXPECT_EQ(AcDbLayerTable::of(database).recordIds().size(), 5u);
    EXPECT_EQ(database.numOpenObjects(), 0u);
    EXPECT_EQ(acedGetVar(u"CMDECHO")->integer(), 1);
    EXPECT_FALSE(CRegistry(RegistryRoot::CurrentUser, printerJobKey(database.fileName(), u"Model"))
                     .getStringW(u"OutFile"));
}

TEST_F(Preparation, EachViewportShowsItsOwnMarkersInsideItsClip) {
    // At five million units fewer digits remain behind the decimal point, which makes the position
    // check in marked() stricter.
    const Point far{5e6, 5e6};
    // A strip 10 wide along the bottom and the right side. The viewport's centre (250, 100) lies
    // outside it, so a marker put at the centre would be clipped away.
    const Vertices hook{{200, 50}, {300, 50}, {300, 150}, {290, 150}, {290, 60}, {200, 60}};
    const Drawing drawing =
        layered()
            .block("mixed", {lineOn("0"), lineOn("C")})
            .addAll({line(far, {5e6 + 9, 5e6}).on("A"), insert("mixed", {far, 10, {2, 2, 2}}).on("B"),
                     lineOn("C")})
            .layout("Sheet",
                    {lineOn("B"),
                     viewport({.centre = {100, 100}, .scale = 0.01, .twistDegrees = 30, .target = far}),
                     closedPolyline(hook).on("A").named("hook"),
                     viewport({.centre = {250, 100},
                               .width = 100,
                               .height = 100,
                               .target = far,
                               .clipEntity = "hook",
                               .frozenLayers = {"B"}}),
                     viewport({.centre = {-900, 0}})});
    plot(drawing, u"Sheet");

    // The sheet and two viewports; the one at -900 gets no run. The test stops here on a mismatch
    // because the lines below index the runs.
    ASSERT_EQ(runs.size(), 3u);
    // Viewports are on layer 0 and get a marker, though the listing skips them, which leaves "0:"
    // with nothing behind it. The last two viewports follow each other and share one.
    EXPECT_EQ(marked(0), "[ B:B 0: A:A 0:]");
    EXPECT_EQ(marked(1), "[ A:A B:B C:CC]");
    // With B frozen the whole reference to "mixed" disappears, including its line on C. The C that
    // remains is the separate line.
    EXPECT_EQ(marked(2), "[ A:A C:C]");
    const ViewportMarkerContext& clipped = *record().viewportContexts[2];
    EXPECT_TRUE(clipped.positionValid && ViewportOutline(*clipped.open()).contains(clipped.markerPos));
    EXPECT_FALSE(state.renderChangeWarning);
}

TEST_F(Preparation, AShadedViewBecomesAWireframeOnlyForTheSakeOfLayers) {
    const Drawing drawing =
        layered().add(lineOn("A")).layout("Sheet", {viewport({.flags = AcDbViewport::kHiddenLinesRemoved})});
    // Without a request for layers the run holds the bare line, with no markers and no change of
    // the render mode to warn about.
    state.layersRequested = false;
    plot(drawing, u"Sheet");
    EXPECT_EQ(runs[1].text, "A");
    EXPECT_FALSE(state.renderChangeWarning);

    state.layersRequested = true;
    // This overload opens the drawing afresh, so nothing from the first plot carries over.
    plot(drawing, u"Sheet");
    SetViewportRenderModes(state);
    EXPECT_THAT(takeWarnings(), testing::SizeIs(1));
    // Context 0 belongs to the sheet, so 1 is the viewport. It must have its hidden line flag
    // again after the plot.
    EXPECT_TRUE(record().viewportContexts[1]->open()->hiddenLinesRemoved());
}

TEST_F(Preparation, ThePlotLandsWhereTheVectorRouteWouldDrawIt) {
    // The wider page exceeds the 10000 used in the expected scale below, so it has to be shrunk to
    // a third.
    for (const double width : {300.0, 30000.0})
        for (int turns = 0; turns < 4; ++turns) {
            const PageSetup page{.width = width,
                                 .height = 200,
                                 .margins = {{1, 2}, {3, 4}},
                                 .origin = {5, 6},
                                 .quarterTurns = turns,
                                 .window = {{1000, 1000}, {1005, 1004}},
                                 .inches = true,
                                 .scale = 0.5};
            plot(Drawing{}.modelPage(page).add(line({1000, 1000}, {1005, 1004})), u"Model");
            const double w = record().pageWidth;
            const double h = record().pageHeight;
            // Turns a point clockwise on a page whose width and height are those after the turn.
            // The lower left corner goes to (0, h), (w, h) and (w, 0) for one, two and three
            // turns.
            const auto turned = [&](const AcGePoint2d& p) {
                return std::array<AcGePoint2d, 4>{
                    {{p.x, p.y}, {p.y, h - p.x}, {w - p.x, h - p.y}, {w - p.y, p.x}}}[turns];
            };
            // The point passes through both matrices that the print route noted, from paper to
            // content and from content to page, and must meet the point that the page setup gives.
            const folium::Point onPage = ScrivSupport.matrixTransformPoint(
                record().contentToPage, ExpectedApex(record().paperToContent, 1005, 1004));
            const AcGePoint2d wanted = turned((setup->pageTransform * AcGePoint3d(1005, 1004, 0)).xy());
            EXPECT_LT(wanted.distanceTo({onPage.x, onPage.y}), 1e-6) << width << ' ' << turns;

            const auto& [left, bottom, right, top] = record().margins;
            // The centre of the clip rectangle must be the middle of the area between the margins:
            // horizontally, halfway between left and w - right.
            EXPECT_LT(
                turned(setup->clipRect.center()).distanceTo({(left + w - right) / 2, (bottom + h - top) / 2}),
                1e-6);
            // An inch has 25.4 mm, and the scale of 0.5 makes that 12.7. For the width of 30000 a
            // third of it remains, about 4.233.
            EXPECT_NEAR(plottedSheet.millimetresPerUnit, 12.7 * std::min(1.0, 10000 / width), 1e-5);
        }
}

TEST_F(Preparation, EverySampleLayoutPlotsAsManyLayerMarkersAsWereNoted) {
    SKIP_WITHOUT_CORPUS();
    for (const std::string& path : corpusDrawings()) {
        AcApDocument& document = runtime.openDrawing(path);
        for (const AcDbObjectId id : layoutsInTabOrder(*document.database())) {
            SCOPED_TRACE(path);
            plot(*document.database(), objectOf<AcDbLayout>(id)->getLayoutName());
            // marked() takes an entry from both lists at the same index, so they must be equally
            // long.
            ASSERT_EQ(runs.size(), record().viewportContexts.size());
            for (std::size_t index = 0; index < runs.size(); ++index)
                marked(index);
        }
        EXPECT_EQ(document.database()->numOpenObjects(), 0u);
        // The records are keyed by ids of this document, so they are dropped before it is closed.
        state = {};
        acDocManagerPtr()->closeDocument(document);
    }
}

// Besides the result, the folder is checked: a refused plot must leave no output file next to the
// drawing.
TEST_F(Preparation, ARefusedPlotIsAFailure) {
    setPlotEngine([](AcDbObjectId) { return false; });
    EXPECT_EQ(plot(layered().add(lineOn("A")), u"Model"), ui::PrintJobResult::Failed);
    EXPECT_THAT(folder.list(), ElementsAre("plan.dxf"));
}

// 94.9 degrees rounds to 90 and is a start marker, 95.1 rounds to 100 and is an end marker, and 72
// rounds to 70, which has no meaning. At 0 degrees two corners coincide.
TEST(Markers, AreKnownByTheirLargestAngleToTheNearestTenDegrees) {
    const std::pair<double, MarkerCode> cases[] = {{60, MarkerCode::Layer},
                                                   {72, MarkerCode::None},
                                                   {94.9, MarkerCode::Start},
                                                   {95.1, MarkerCode::End},
                                                   {0, MarkerCode::None}};
    for (const auto& [degrees, code] : cases) {
        const double angle = degrees * std::numbers::pi / 180;
        // Both legs are 3 long, so the other two angles are equal and the one at the apex is the
        // largest from 60 degrees up.
        const folium::Point apex{0, 0}, first{3, 0}, last{3 * std::cos(angle), 3 * std::sin(angle)};
        EXPECT_EQ(ClassifyMarkerTriangle({first, apex, last}), code) << degrees;
        // The same triangle with the apex listed first: the code must not depend on the order of
        // the corners.
        EXPECT_EQ(ClassifyMarkerTriangle({apex, first, last}), code) << degrees;
    }
}

} // namespace sheetwright::test
