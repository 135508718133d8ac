/*
 * Opens small DXF files, many of them deliberately incomplete, and checks what opening adds,
 * reorders or resolves: pages and views, the sheet's own viewport, external references and support
 * files. Each test writes its files to the scratch folder first and then opens the drawing, since
 * xrefs are resolved while it opens. Results are read back through the layouts and the database,
 * and problems through takeWarnings(). Two tests need the sample corpus and are skipped without
 * it.
 */
#include "runtime/cad/database/AcTransactionManager.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"
#include "runtime/cad/editor/opening/ExternalReferences.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "tests/runtime/cad/editor/EditorFixture.h"

namespace sheetwright::test {
namespace {

using Opening = EditorFixture;
using testing::HasSubstr;

// Has no header, tables or layouts, so whatever a test finds of those was supplied on opening.
std::string bareDxf(const std::string& entities) {
    return "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

// The line starts at the origin, so its end gives the extents. Extra groups go in ahead of the
// coordinates, such as 67 = 1 for paper space.
std::string lineTo(double x, double y, const std::string& more = "") {
    return "0\nLINE\n" + more + "10\n0\n20\n0\n11\n" + std::to_string(x) + "\n21\n" + std::to_string(y) +
           "\n";
}

// Flag 4 in group 70 marks the block as an external reference and group 1 holds its path. The
// insert places it in the model, so its contents count towards the drawing's extents.
Drawing& addXref(Drawing& drawing, const std::string& name, const std::string& path) {
    return drawing.block(name, {}, {{70, 4}, {1, path}}).add(insert(name));
}

} // namespace

TEST_F(Opening, AModelThatNobodySetUpIsFittedOnAPaperTurnedToSuitIt) {
    // Wide, tall and flat: the last has no height, which must not lead to an empty plot area.
    for (const auto& [width, height] : {std::pair(500.0, 100.0), {100.0, 500.0}, {500.0, 0.0}}) {
        openFile(folder.write("bare.dxf", bareDxf(lineTo(width, height))));
        const AcDbLayout::Sheet sheet = layout(u"Model").sheet();
        EXPECT_EQ(sheet.size.width, width > height ? 279.4 : 215.9);
        EXPECT_TRUE(sheet.limits.center().isEqualTo({width / 2, height / 2}));
        // The longer side, 500 units in each case, fills the paper's longer side less 15 mm: 264.4
        // / 500 = 0.5288 mm per unit.
        EXPECT_NEAR(sheet.millimetresPerUnit * 500, 279.4 - 15, 1e-9);
        EXPECT_GT(layout(u"Model").plotArea()->height(), 0);
    }
}

TEST_F(Opening, AModelThatWasSetUpKeepsItsPageButIsZoomed) {
    const AcDbDatabase& database = open(Drawing{}.add(line({100, 100}, {1100, 1050})));
    EXPECT_EQ(layout(u"Model").plotType(), AcDbLayout::kWindow);
    // The page settings stay as they were, while the active view is set to the extents of the only
    // line.
    EXPECT_EQ(objectOf<AcDbViewportTableRecord>(database.activeViewId())->window(),
              AcDbExtents2d({100, 100}, {1100, 1050}));
}

TEST_F(Opening, ASheetWithoutLayoutViewportOrPaperGetsAllThree) {
    // Group 67 = 1 puts the line on paper, and its 34 by 22 extent is what the ANSI D sheet is
    // chosen from.
    openFile(folder.write("sheet.dxf", bareDxf(lineTo(34, 22, "67\n1\n"))));
    const AcDbLayout& sheet = layout(u"Layout1");
    EXPECT_EQ(sheet.getTabOrder(), 1);
    EXPECT_EQ(sheet.getCanonicalMediaName(), u"ANSI_D");
    EXPECT_TRUE(sheet.getLimits().maxPoint().isEqualTo({34, 22}));
    // The viewport made on opening goes in front of the line that the file did contain.
    const auto* viewport = objectOf<AcDbViewport>(entitiesOf(sheet).front());
    ASSERT_TRUE(viewport);
    EXPECT_EQ(viewport->number(), 1);
    EXPECT_EQ(viewport->width(), 34);
}

TEST_F(Opening, TheSheetsOwnViewportIsFoundHoweverTheFileNumbersThem) {
    // The height is always 10, so a view height of 10 means that the viewport shows its contents
    // at full size.
    const auto viewportOf = [](int width, int number, int viewHeight) {
        return "0\nVIEWPORT\n67\n1\n10\n0\n20\n0\n40\n" + std::to_string(width) + "\n41\n10\n69\n" +
               std::to_string(number) + "\n12\n0\n22\n0\n45\n" + std::to_string(viewHeight) + "\n";
    };
    // The sheet's own is the one that is 30 wide.
    for (const std::string& viewports :
         {viewportOf(20, 2, 10) + viewportOf(30, 1, 99), viewportOf(20, 1, 99) + viewportOf(30, 1, 10),
          viewportOf(30, 0, 99) + viewportOf(20, 0, 99)}) {
        // In the first text the number 1 decides, although the other viewport is at full size. In
        // the second both have number 1, so the one at full size wins. In the third neither helps
        // and the first listed is taken.
        openFile(folder.write("sheet.dxf", bareDxf(viewports)));
        const AcDbObjectIdArray& ids = entitiesOf(layout(u"Layout1"));
        ASSERT_EQ(ids.size(), 2u);
        EXPECT_EQ(objectOf<AcDbViewport>(ids[0])->width(), 30);
        // The other viewport becomes number 2, whatever number the file gave it.
        EXPECT_EQ(objectOf<AcDbViewport>(ids[1])->number(), 2);
    }
}

TEST_F(Opening, ASheetWithOnlyItsOwnViewportIsEmpty) {
    open(Drawing{}.layout("Blank", {}));
    EXPECT_THAT(entitiesOf(layout(u"Blank")), testing::IsEmpty());
}

TEST_F(Opening, EverySampleSheetStartsWithItsOwnViewport) {
    SKIP_WITHOUT_CORPUS();
    for (const std::string& path : corpusDrawings()) {
        for (const AcDbObjectId layoutId : layoutsInTabOrder(openFile(path))) {
            const AcDbLayout& sheet = *objectOf<AcDbLayout>(layoutId);
            // A sheet with nothing but its own viewport reports no entities, so front() would have
            // nothing to return.
            if (sheet.isModelLayout() || entitiesOf(sheet).empty())
                continue;
            EXPECT_EQ(entitiesOf(sheet).front(), sheet.sheetViewportId()) << path;
            EXPECT_GT(sheet.getPlotPaperSize().width, 0) << path;
            int number = 0;
            for (const AcDbObjectId id : entitiesOf(sheet))
                if (const auto* viewport = objectOf<AcDbViewport>(id)) {
                    // The count goes up for viewports only, so their numbers must run without gaps
                    // even with other entities in between.
                    EXPECT_EQ(viewport->number(), ++number) << path;
                }
        }
        acDocManagerPtr()->closeDocument(*acDocManagerPtr()->curDocument());
    }
}

TEST_F(Opening, TheSheetViewportThatAFileListsLastComesFirst) {
    SKIP_WITHOUT_CORPUS();
    // The file lists 28B (68 = 1), 290 (68 = 3) and then the sheet's own, 1F4C (68 = 2, 69 = 1).
    openFile(corpusFile("drawings/floor-plan.dxf"));
    std::vector<std::pair<std::string, int>> viewports;
    for (const AcDbObjectId id : entitiesOf(layout(u"Layout1")))
        if (const auto* viewport = objectOf<AcDbViewport>(id))
            viewports.emplace_back(id.handle().getIntoAsciiBuffer(), viewport->number());
    // The sheet's own viewport moves to the front, and the other two keep their order and are
    // numbered after it.
    EXPECT_THAT(viewports, testing::ElementsAre(testing::Pair("1F4C", 1), testing::Pair("28B", 2),
                                                testing::Pair("290", 3)));
}

TEST_F(Opening, AnXrefIsFoundByBaseNameAndTakesTheLayersSavedForIt) {
    folder.write("Site.DXF", Drawing{}
                                 .layer("trees", {.colour = 3})
                                 .layer("roads", {.colour = 4})
                                 .addAll({line({0, 0}, {70, 10}), line({0, 0}, {1, 1}).on("trees"),
                                          line({0, 0}, {1, 1}).on("roads")})
                                 .dxf());
    Drawing plan;
    AcDbDatabase& database =
        open(addXref(plan.layer("site|trees", {.colour = 1}), "site", "C:\\Jobs\\site.dwg"));

    const auto& block = *objectOf<AcDbBlockTableRecord>(AcDbBlockTable::of(database).getAt(u"site"));
    ASSERT_EQ(block.xrefStatus(), AcDb::kXrfResolved);
    const auto layerOf = [&](std::size_t index) {
        return objectOf<AcDbEntity>(block.entityIds()[index])->layerId();
    };
    const AcDbLayerTable& layers = AcDbLayerTable::of(database);
    EXPECT_EQ(layerOf(0), database.layerZero());
    // Colour 1 from the host drawing's "site|trees" wins over colour 3 in the referenced file.
    EXPECT_EQ(objectOf<AcDbLayerTableRecord>(layerOf(1))->color().colorIndex(), 1);
    EXPECT_EQ(layerOf(2), layers.getAt(u"site|roads"));
    EXPECT_EQ(database.extmax().x, 70);
    {
        // Nothing commits the transaction, so leaving the scope undoes the bind, and the checks
        // below find the layer name and the reference as they were.
        const ScopedTransaction transaction(database);
        EXPECT_EQ(acedXrefBind(u"site"), Acad::eOk);
        EXPECT_EQ(layerOf(2), layers.getAt(u"site$0$roads"));
    }
    EXPECT_EQ(layerOf(2), layers.getAt(u"site|roads"));
    EXPECT_TRUE(block.isFromExternalReference());
}

TEST_F(Opening, AnXrefIsSoughtAtItsSavedPathThenBesideTheDrawingThenByName) {
    // Each file holds a line of a different length, so extmax() tells which one was loaded.
    for (const auto& [where, length] :
         {std::pair("jobs/site.dxf", 10.0), {"sub/site.dxf", 20}, {"site.dxf", 30}})
        folder.write(where, Drawing{}.add(line({0, 0}, {length, 1})).dxf());
    const std::pair<std::string, double> cases[] = {
        {folder / "jobs/site.dxf", 10},
        {"sub\\site.dxf", 20},
        {"C:\\Jobs\\site.dxf", 30},
    };
    for (const auto& [path, length] : cases) {
        Drawing plan;
        EXPECT_EQ(open(addXref(plan, "site", path)).extmax().x, length) << path;
        acDocManagerPtr()->closeDocument(*acDocManagerPtr()->curDocument());
    }
}

TEST_F(Opening, MissingDamagedAndCircularXrefsAreWarnings) {
    Drawing other;
    // Points back to plan.dxf, the name that open() writes, which closes the circle.
    folder.write("other.dxf", addXref(other, "back", "plan.dxf").dxf());
    folder.write("damaged.dxf", "no drawing");
    Drawing plan;
    addXref(plan, "gone", "gone.dxf");
    addXref(plan, "damaged", "damaged.dxf");
    open(addXref(plan, "other", "./other.dxf"));
    EXPECT_THAT(takeWarnings(), testing::UnorderedElementsAre(HasSubstr("\"gone.dxf\" not found"),
                                                              HasSubstr("\"damaged.dxf\" not loaded"),
                                                              HasSubstr("circular")));
    EXPECT_EQ(acedXrefDetach(u"gone"), Acad::eOk);
    // The insert of "gone" was added first. Detaching erases it, but its id stays in the block's
    // list.
    EXPECT_TRUE(entitiesOf(layout(u"Model")).front().isErased());
}

TEST_F(Opening, FilesAreSoughtBesideTheDrawingThenOnThePaths) {
    using Services = AcDbHostApplicationServices;
    folder.write("Romans.SHX", "");
    folder.write("fonts/romans.shx", "");
    folder.write("fonts/iso.shx", "");
    folder.write("scans/Map.png", "");
    open(Drawing{});
    // A separate object, so the font paths set here don't reach the host's own services.
    Services services;
    services.setWorkingDatabase(&acdbWorkingDatabase());
    services.setFontPaths({widePath(folder / "fonts")});

    const auto find = [&](std::u16string_view name, Services::FindFileHint hint) {
        // A file that isn't found comes back as an empty string.
        return NativePath(services.findFile(name, hint).value_or(u"")).str();
    };
    // The folder is ignored and the extension is supplied by the hint; the copy beside the drawing
    // comes before the one in fonts.
    EXPECT_EQ(find(u"C:\\Fonts\\romans", Services::kCompiledShapeFile), folder / "Romans.SHX");
    EXPECT_EQ(find(u"ISO.shx", Services::kCompiledShapeFile), folder / "fonts/iso.shx");
    EXPECT_EQ(find(u".\\SCANS\\map.png", Services::kEmbeddedImageFile), folder / "scans/Map.png");
    // The font paths are not searched for an image.
    EXPECT_EQ(find(u"iso.shx", Services::kEmbeddedImageFile), "");
}

} // namespace sheetwright::test
