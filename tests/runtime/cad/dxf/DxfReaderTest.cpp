/*
 * Checks the DXF reader by writing small files as text, loading them and looking at the entities
 * and warnings that come out. In most of them a '|' stands for the end of a line, so group codes
 * and values alternate between the bars, and expected line numbers can be counted from the text.
 * Short files cover encodings, damage and odd producers, while files of tens of thousands of
 * records cover reading in parts, which must give the same order and messages as reading straight
 * through. The tests on sample drawings are skipped where there are none.
 */
#include "runtime/cad/dxf/DxfReader.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbDatabaseSummaryInfo.h"
#include "runtime/cad/database/objects/AcDbSpatialFilter.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"
#include "runtime/cad/database/tables/AcDbLinetypeTableRecord.h"
#include "runtime/cad/entities/blocks/AcDbBlockReference.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "runtime/cad/entities/curves/AcDb2dPolyline.h"
#include "runtime/cad/entities/curves/AcDbCircle.h"
#include "runtime/cad/entities/curves/AcDbEllipse.h"
#include "runtime/cad/entities/curves/AcDbLine.h"
#include "runtime/cad/entities/curves/AcDbSpline.h"
#include "runtime/cad/entities/hatch/AcDbHatch.h"
#include "runtime/cad/entities/proxy/AcDbProxyEntity.h"
#include "runtime/cad/entities/text/AcDbMText.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Text.h"
#include "runtime/system/process/WorkerPool.h"
#include "tests/support/Drawing.h"
#include "tests/support/Files.h"

#include <gmock/gmock.h>

#include <bit>
#include <future>
#include <map>
#include <random>
#include <sstream>

namespace sheetwright::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class Loaded {
public:
    explicit Loaded(std::string_view bytes) {
        // Warnings gather outside this object, so those left by earlier work are thrown away
        // first. Otherwise they would be counted as warnings of this file.
        takeWarnings();
        dxf::read(bytes, "plan.dxf", database);
        warnings = takeWarnings();
    }

    const AcDbBlockTableRecord& model() const {
        return *objectOf<AcDbBlockTableRecord>(database.modelSpaceId());
    }

    // Entities of another kind give a null pointer and are left out, so the result keeps the order
    // of the model space. The pointers are good only as long as the drawing lives.
    template <class T>
    std::vector<const T*> all() const {
        std::vector<const T*> entities;
        for (const AcDbObjectId id : model().entityIds())
            if (const T* entity = objectOf<T>(id))
                entities.push_back(entity);
        return entities;
    }

    // Throws when there is no such entity, which fails the test with an exception instead of
    // reading past an empty list.
    template <class T>
    const T& first() const {
        return *all<T>().at(0);
    }

    const AcDbLayerTableRecord& layerOfFirst() const {
        return *objectOf<AcDbLayerTableRecord>(first<AcDbEntity>().layerId());
    }

    AcDbDatabase database;
    std::vector<std::string> warnings;
};

/// The lines of a file, with '|' for their ends.
std::string lines(std::string_view text, std::string_view lineEnd = "\n") {
    std::string file;
    for (const char character : text)
        file += character == '|' ? lineEnd : std::string_view(&character, 1);
    return file;
}

std::string entitiesFile(const std::string& entities, const std::string& header = {}) {
    return lines("0|SECTION|2|HEADER|" + header + "0|ENDSEC|0|SECTION|2|ENTITIES|" + entities +
                 "0|ENDSEC|0|EOF|");
}

// Gives the bytes in the order in which the machine holds them. Binary DXF has the lowest byte
// first, so the files built from this are right on little-endian machines.
template <class T>
std::string bytesOf(T value) {
    const auto bytes = std::bit_cast<std::array<char, sizeof value>>(value);
    return {bytes.begin(), bytes.end()};
}

// Group codes take two bytes in newer binary files and one in those up to R12, which is the low
// byte here. The s after each literal matters: it keeps the zero byte that ends a string, where a
// plain literal would stop before it.
std::string binaryLine(bool hasWordCodes) {
    const auto code = [&](std::int16_t value) { return bytesOf(value).substr(0, hasWordCodes ? 2 : 1); };
    return "Written Binary DXF\r\n\x1a\0"s + code(0) + "SECTION\0"s + code(2) + "ENTITIES\0"s + code(0) +
           "LINE\0"s + code(62) + bytesOf(std::int16_t{3}) + code(11) + bytesOf(1.5) + code(21) +
           bytesOf(-20.0) + code(0) + "ENDSEC\0"s + code(0) + "EOF\0"s;
}

// Runs from (0, 0) to (1, 1) and takes ten lines of the file. Other tests count on both.
const std::string kLine = "0|LINE|10|0|20|0|11|1|21|1|";

// The first check leaves the function when there is no box, so the lines after it can look inside.
void expectBox(const std::optional<AcDbExtents>& box, const AcGePoint3d& min, const AcGePoint3d& max) {
    ASSERT_TRUE(box);
    EXPECT_LT(box->minPoint().distanceTo(min), 1e-6);
    EXPECT_LT(box->maxPoint().distanceTo(max), 1e-6);
}

TEST(DxfReader, ReadsEveryFormOfFile) {
    // Holds comments between the groups, blanks around the codes, a real number for the colour, a
    // plus sign and an exponent. Each form of file below must give the same line to (1.5, -20) in
    // colour 3.
    const std::string text =
        "999|note|  0|SECTION|2|ENTITIES|0|LINE |62|  3.0|999|more|11 |+1.5|21|-2E1 |0|ENDSEC|";
    // The variants differ in their line ends, in whether an EOF record is there or its line is
    // closed, and in a trailing control character or a leading byte order mark. The last two are
    // binary.
    for (const std::string& file : {lines(text + "0|EOF"), lines(text + "0|EOF|\x1a", "\r\n"),
                                    lines(text, "\r"), lines(text + "0|EOF|", "\r\r\n"),
                                    "\xEF\xBB\xBF" + lines(text), binaryLine(true), binaryLine(false)}) {
        SCOPED_TRACE(testing::PrintToString(file));
        const Loaded drawing(file);
        EXPECT_EQ(drawing.first<AcDbLine>().endPoint(), AcGePoint3d(1.5, -20, 0));
        EXPECT_EQ(drawing.first<AcDbLine>().colorIndex(), 3);
        EXPECT_THAT(drawing.warnings, IsEmpty());
    }
}

TEST(DxfReader, DecodesNamesByVersionAndCodePage) {
    // From AC1021 on text is UTF-8 whatever the code page says. Before that the code page counts,
    // unless the bytes are valid UTF-8 already. The bytes C1 AA CD A8 have the pattern of UTF-8,
    // but C1 can never start a character there, so a loose check would spoil that name.
    const struct {
        std::string version, codePage, raw;
        std::u16string expected;
    } cases[] = {
        {"AC1015", "ANSI_1251", "\xCE\xF1\xE8", u"Оси"},
        {"AC1021", "ANSI_1251", "Оси", u"Оси"},
        {"AC1015", "ANSI_1252", "Maß", u"Maß"},
        {"AC1015", "ANSI_936", "\xC1\xAA\xCD\xA8", u"联通"},
        {"AC1015", "ANSI_936", "平面图", u"平面图"},
        {"AC1009", "ANSI_1252", R"(\U+00B1\M+182A0%%d\\U+0041^ 2)", uR"(±あ%%d\\U+0041^2)"},
    };
    for (const auto& [version, codePage, raw, expected] : cases) {
        const Loaded drawing(entitiesFile(kLine + "8|" + raw + "|",
                                          "9|$ACADVER|1|" + version + "|9|$DWGCODEPAGE|3|" + codePage + "|"));
        // The last case mixes escapes: the Unicode and multibyte ones are decoded and a caret with
        // a blank becomes a plain caret, while %%d and the escape behind a doubled backslash stay
        // as they are.
        EXPECT_EQ(toUtf8(drawing.layerOfFirst().getName()), toUtf8(expected));
    }
}

TEST(DxfReader, RefusesWhatIsNoDrawingAndSaysWhere) {
    // The number after the name is the line where reading stopped. The last file ends in its
    // eighth line, before any entities, and is refused. A file cut short within its entities is
    // kept, as the next test shows.
    const std::pair<std::string, std::string> cases[] = {
        {"", "plan.dxf:1: the file holds no drawing"},
        {"%PDF-1.7|", "plan.dxf:1: a group code is expected"},
        {"1|2|3|4|", "plan.dxf:2: the file is not DXF"},
        {"0|SECTION|2|TABLES|0|LAYER|2|Wa", "plan.dxf:8: the file is cut short before its entities"},
    };
    for (const auto& [file, message] : cases)
        EXPECT_THAT([&] { Loaded(lines(file)); }, ThrowsMessage<dxf::ReadError>(HasSubstr(message)));
}

TEST(DxfReader, KeepsWhatCanBeReadAndReportsTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {lines("0|SECTION|2|ENTITIES|" + kLine + "0|LINE|10|5|20|5|11|7"), "cut short"},
        {entitiesFile(kLine + "0|LINE|10|1|stray|20|1|"), "damaged at line 21, in a LINE entity"},
        {entitiesFile("0|GADGET|10|1|" + kLine + "0|GADGET|"), "unknown entity GADGET not drawn (2 times)"},
        {entitiesFile("0|VERTEX|10|1|" + kLine + "0|VERTEX|0|SEQEND|"),
         "vertex without its polyline not drawn (2 times)"},
        {entitiesFile("0|ACAD_PROXY_ENTITY|90|498|" + kLine),
         "proxy entity without a stored picture not drawn"},
        // Its one command claims more bytes than the picture holds.
        {entitiesFile("0|ACAD_PROXY_ENTITY|92|16|310|00000000000000006400000002000000|" + kLine),
         "proxy entity whose stored picture is damaged not drawn"},
        {entitiesFile("0|LINE|10|nan|" + kLine + "0|CIRCLE|20|1e999|"), "no number"},
        {entitiesFile(kLine + "39|1.#INF|"), "malformed"},
    };
    for (const auto& [file, message] : cases) {
        const Loaded drawing(file);
        // Exactly one warning is expected, also where the same trouble comes twice, since equal
        // ones are counted together. The box shows that nothing of the bad record got into the
        // model.
        EXPECT_THAT(drawing.warnings, ElementsAre(HasSubstr(message)));
        ASSERT_EQ(drawing.model().entityIds().size(), 1U);
        expectBox(drawing.model().extents(), {0, 0, 0}, {1, 1, 0});
    }
}

TEST(DxfReader, RepeatedHandlesAndClaimedCountsDoNoHarm) {
    // The claimed counts go up to the largest 32-bit number with hardly any data behind them.
    // Memory set aside by such a count would exhaust the machine, so the reader has to go by the
    // groups that are there.
    const Loaded drawing(
        entitiesFile(kLine + "5|A1|" + kLine +
                     "5|A1|0|LWPOLYLINE|90|2000000000|10|0|20|0|10|3|20|4|"
                     "0|POLYLINE|70|16|71|32000|72|32000|0|VERTEX|0|SEQEND|0|INSERT|2|Gone|"
                     "0|HATCH|70|1|91|2147483647|92|1|93|2147483647|72|1|10|0|20|0|11|1|21|0|"
                     "0|SPLINE|71|3|72|2147483647|73|2147483647|74|2147483647|10|0|20|0|"
                     "0|MESH|91|2147483647|92|2147483647|10|0|20|0|30|0|93|2147483647|90|2147483647|"
                     "0|MLINE|72|2147483647|73|2147483647|10|0|20|0|11|0|21|0|"));
    // Both lines carry handle A1, and neither may replace the other.
    EXPECT_EQ(drawing.all<AcDbLine>().size(), 2U);
    // The polyline claims two billion vertices and has two, (0, 0) and (3, 4), which are 5 apart.
    EXPECT_DOUBLE_EQ(drawing.first<AcDbPolyline>().length(), 5);
    EXPECT_THAT(drawing.warnings, testing::UnorderedElementsAre(HasSubstr("not defined"),
                                                                HasSubstr("damaged faces of a mesh")));
}

TEST(DxfReader, PutsPlaneCoordinatesIntoTheWorld) {
    // With a normal straight down, the x axis of the plane points the other way while y stays. So
    // (5, 1, 2) in the plane is (-5, 1, -2) in the world.
    const std::string flipped = "210|0|220|0|230|-1|";
    const Loaded drawing(entitiesFile("0|CIRCLE|10|5|20|1|30|2|40|1|" + flipped +
                                      "0|POLYLINE|30|2|40|2|41|2|" + flipped +
                                      "0|VERTEX|10|5|20|1|42|-1|0|VERTEX|10|7|20|1|0|SEQEND|"));
    EXPECT_EQ(drawing.first<AcDbCircle>().center(), AcGePoint3d(-5, 1, -2));

    const AcDbPolyline polyline = drawing.first<AcDb2dPolyline>().asLightPolyline();
    const AcGeCircArc3d arc = polyline.getArcSegAt(0);
    EXPECT_EQ(polyline.getConstantWidth(), 2);
    // The bulge of -1 is a half circle run clockwise from (5, 1) to (7, 1). Arcs run
    // counterclockwise about their own normal, so this one's must be opposite to that of the
    // polyline. Its middle, (6, 2) in the plane, is at (-6, 2, -2).
    EXPECT_TRUE(arc.normal().isEqualTo(-polyline.normal()));
    EXPECT_TRUE(arc.evalPoint(arc.startAng() + kHalfPi).isEqualTo({-6, 2, -2}));
}

TEST(DxfReader, EllipsesAnswerTrueAngles) {
    const Loaded drawing(entitiesFile(
        "0|ELLIPSE|11|2|40|0.5|41|0|42|1.1071487177940904|0|ELLIPSE|11|2|40|0.5|41|0|42|6.2832|"));
    // The file stores parameters and not angles. With half axes 2 and 1, the parameter atan(2) =
    // 1.10715 gives the point (0.894, 0.894), which is seen at 45 degrees.
    EXPECT_NEAR(drawing.first<AcDbEllipse>().endAngle(), kPi / 4, 1e-9);
    // The stored end is slightly more than a full turn. It has to count as the whole ellipse, and
    // not as the tiny arc left after taking a turn away.
    EXPECT_DOUBLE_EQ(drawing.all<AcDbEllipse>().at(1)->endAngle(), kTwoPi);
}

TEST(DxfReader, EllipticalHatchEdgesMeetTheirNeighboursWhicheverWayTheyAreStored) {
    // Both values stand for the point (0.894, 0.894): 45 is its true angle and 63.43 its
    // parameter, in degrees. The file does not say which is meant, so the reader can tell only by
    // where the next edge starts.
    for (const std::string end : {"45", "63.43494882"}) {
        const Loaded drawing(
            entitiesFile("0|HATCH|70|1|91|1|92|1|93|2|72|3|10|0|20|0|11|2|21|0|40|0.5|50|0|51|" + end +
                         "|73|1|72|1|10|0.894427191|20|0.894427191|11|2|21|0|75|0|"));
        const AcDbHatch::Loop& loop = drawing.first<AcDbHatch>().getLoopAt(0);
        EXPECT_LT(loop.edges.at(0)->endPoint().distanceTo(loop.edges.at(1)->startPoint()), 1e-6) << end;
    }
}

TEST(DxfReader, FindsTheViewOfAnR12ViewportInItsExtendedData) {
    const Loaded drawing(
        entitiesFile("0|VIEWPORT|40|8|41|6|1001|ACAD|1000|MVIEW|1002|{|1070|16|1010|1|1020|2|1030|0|1010|0|"
                     "1020|0|1030|1|1040|90|1040|60|1040|3|1040|4|1040|50|1040|0|1040|0|1070|0|1003|Walls|"));
    const auto& viewport = drawing.first<AcDbViewport>();
    // The 6 in group 41 is the height on paper. The view height of 60, the centre (3, 4) and the
    // twist of 90 degrees come from the list of reals in the extended data.
    EXPECT_EQ(viewport.viewHeight(), 60);
    EXPECT_EQ(viewport.viewCenter(), AcGePoint2d(3, 4));
    EXPECT_DOUBLE_EQ(viewport.twistAngle(), kHalfPi);
    // The layer is named only in the extended data, without a record of its own, and must still
    // exist and be frozen in this viewport.
    EXPECT_TRUE(viewport.isLayerFrozenInViewport(AcDbLayerTable::of(drawing.database).getAt(u"WALLS")));
}

TEST(DxfReader, GivesLayersTheirViewportOverrides) {
    Drawing source;
    source.record("LAYER", "Walls", {{62, 1}})
        .add(line({0, 0}, {1, 1}).on("Walls"))
        .add(viewport().named("window"));
    source.object("DICTIONARY", "extension", {{3, "XREC_LAYER_COLOR_OVR"}, {360, handleOf("colours")}});
    source.object("XRECORD", "colours",
                  {{100, "AcDbXrecord"},
                   {280, 1},
                   {102, "{COLOR_OVERRIDE"},
                   {335, handleOf("window")},
                   {420, static_cast<int>(0xC3000005)},
                   {102, "}"}});
    std::string file = source.dxf();
    // The dictionary is put into the finished text, right after the line with the layer's handle.
    // This relies on the first place where that handle occurs being the layer's own record.
    const std::size_t afterHandle = file.find('\n', file.find(layerHandle("Walls"))) + 1;
    const Loaded drawing(
        file.insert(afterHandle, lines("102|{ACAD_XDICTIONARY|360|" + handleOf("extension") + "|102|}|")));

    EXPECT_EQ(drawing.layerOfFirst().color().colorIndex(), 1);
    EXPECT_EQ(drawing.layerOfFirst().color(drawing.first<AcDbViewport>().objectId()).colorIndex(), 5);
}

TEST(DxfReader, TrueWhiteIsTheForegroundOnlyWhereLayerZeroHasIt) {
    const Tags white = {{62, 7}, {420, 0xFFFFFF}};
    Drawing source = Drawing{}.record("LAYER", "Mask", white).add(line({0, 0}, {1, 1}).on("Mask"));
    // The drawing has no white layer 0 at this point, so the stored true colour holds. The next
    // line adds that layer to the same source, so the two checks cannot change places.
    EXPECT_TRUE(Loaded(source.dxf()).layerOfFirst().color().isByColor());
    EXPECT_TRUE(Loaded(source.record("LAYER", "0", white).dxf()).layerOfFirst().color().isByACI());
}

TEST(DxfReader, AnInvertedClipShowsWhatLiesAroundItsBoundary) {
    Drawing source;
    source.object("SPATIAL_FILTER", "clip",
                  Tags{{102, "{ACAD_XDICTIONARY"}, {360, handleOf("extension")}, {102, "}"}} +
                      pointTags(10, {0, 0}) + pointTags(10, {10, 10}));
    source.object("DICTIONARY", "extension", {{3, "ACAD_XREC_ROUNDTRIP"}, {360, handleOf("hole")}});
    source.object("XRECORD", "hole",
                  Tags{{100, "AcDbXrecord"}, {102, "ACAD_INVERTEDCLIP_ROUNDTRIP"}} + pointTags(10, {2, 2}) +
                      pointTags(10, {5, 6}));
    Loaded drawing(source.dxf());

    const auto& points =
        objectOf<AcDbSpatialFilter>(drawing.database.getAcDbObjectId(AcDbHandle(handleOf("clip"))))
            ->getDefinition()
            .points;
    // The sum gives the area with a sign, so it is right only if the hole is joined to the square
    // in the opposite direction. The square has 10 * 10 = 100 and the hole 3 * 4 = 12; with both
    // running the same way the sum would be 112.
    double area = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        area += points[i].asVector().crossProduct(points[(i + 1) % points.size()].asVector()) / 2;
    EXPECT_DOUBLE_EQ(area, 100 - 12);
}

TEST(DxfReader, ALongFileIsReadInOrderUpToItsDamage) {
    constexpr std::size_t kCount = 30'000;
    std::string entities;
    for (std::size_t i = 0; i < kCount; ++i)
        entities += "0|LINE|10|" + std::to_string(i) + "|";
    const Loaded drawing(entitiesFile(entities));
    const std::vector<const AcDbLine*> read = drawing.all<AcDbLine>();
    ASSERT_EQ(read.size(), kCount);
    // Each line starts at its own number, so sorted x values mean that the order of the file was
    // kept when parts read apart were put together.
    EXPECT_TRUE(std::ranges::is_sorted(read, {}, [](const AcDbLine* line) { return line->startPoint().x; }));
    // The damage is in the last line, which starts after ten lines of frame and four for each line before.
    const Loaded damaged(entitiesFile(entities + "stray|"));
    // Only the damaged record is lost. Its first line is 10 + 4 * 29,999 + 1 = 120,007.
    EXPECT_EQ(damaged.all<AcDbLine>().size(), kCount - 1);
    EXPECT_THAT(damaged.warnings, ElementsAre(HasSubstr("damaged at line 120007,")));
}

// Records that no worker has taken up are read in their turn, so the reading never waits for a worker, and
// the work that the workers take up later finds nothing left to read.
TEST(DxfReader, ReadsInTheirTurnTheRecordsThatNoBusyWorkerTookUp) {
    // Has to exceed the number of workers in the shared pool, so that each of them is held by a
    // waiting task while the file is read.
    constexpr int kMoreThanWorkers = 64;
    constexpr std::size_t kCount = 300;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    // Every task has its own copy of the future, as some may still be queued when the test ends.
    for (int i = 0; i < kMoreThanWorkers; ++i)
        WorkerPool::shared().post([released] { released.wait(); });
    std::string entities;
    for (std::size_t i = 0; i < kCount; ++i)
        entities += "0|LINE|10|" + std::to_string(i) + "|";
    const Loaded drawing(entitiesFile(entities));
    // Must come after the reading. If the reading did wait for a worker, the test would hang
    // before it got here.
    release.set_value();
    const std::vector<const AcDbLine*> read = drawing.all<AcDbLine>();
    ASSERT_EQ(read.size(), kCount);
    EXPECT_TRUE(std::ranges::is_sorted(read, {}, [](const AcDbLine* line) { return line->startPoint().x; }));
}

// The first text of a drawing, wherever it is, tells the caller once, while lines alone never do.
TEST(DxfReader, TellsOfTheFirstTextOnceAndOfNoneInADrawingWithout) {
    const std::string text = "0|TEXT|10|0|20|0|40|2|1|Room|";
    const std::string multilineText = "0|MTEXT|10|0|20|0|40|2|1|Hall|";
    const std::string blocks =
        "0|SECTION|2|BLOCKS|0|BLOCK|2|TAG|70|0|10|0|20|0|" + text + "0|ENDBLK|0|ENDSEC|";
    const std::string insertWithAttribute =
        "0|INSERT|2|TAG|66|1|10|0|20|0|0|ATTRIB|10|0|20|0|40|2|1|12|2|NO|70|0|0|SEQEND|";
    // The text is in the model, in a block definition or in an attribute of a reference, and each
    // of these must tell the caller. The second drawing holds two texts and still tells only once.
    const std::pair<std::string, int> drawings[] = {
        {entitiesFile(kLine + kLine), 0},
        {entitiesFile(kLine + text + multilineText + kLine), 1},
        {entitiesFile(multilineText), 1},
        {lines("0|SECTION|2|BLOCKS|0|BLOCK|2|TAG|70|0|10|0|20|0|" + text +
               "0|ENDBLK|0|ENDSEC|0|SECTION|2|ENTITIES|" + kLine + "0|ENDSEC|0|EOF|"),
         1},
        {entitiesFile(insertWithAttribute), 1},
    };
    for (const auto& [file, expected] : drawings) {
        int told = 0;
        AcDbDatabase database;
        dxf::read(file, "plan.dxf", database, dxf::Places::Named, [&] { ++told; });
        EXPECT_EQ(told, expected) << file;
    }
}

// Whichever thread reads an entity, the groups that place it are those of its own record.
TEST(DxfReader, EachOfThousandsOfEntitiesGoesToTheSpaceThatItsRecordNames) {
    struct Placed {
        std::string groups;
        std::string space;
    };
    // Owners that name no sheet, one that does, one that is never declared, and a flag under the same owner.
    const std::array<Placed, 5> kinds = {{{"330|2B|", "*Model_Space"},
                                          {"330|2B|67|1|", "*Paper_Space"},
                                          {"330|2A|", "*Paper_Space0"},
                                          {"67|1|", "*Paper_Space"},
                                          {"330|FFFF|67|0|", "*Model_Space"}}};
    constexpr std::size_t kCount = 30'000;
    std::string entities;
    std::map<std::string, std::vector<double>> expected;
    for (std::size_t i = 0; i < kCount; ++i) {
        const Placed& placed = kinds[i % kinds.size()];
        entities += "0|LINE|" + placed.groups + "10|" + std::to_string(i) + "|";
        // Filled in the order of the file, so the comparison at the end also checks the order
        // within each space. Neighbouring records go to different spaces, so groups taken from the
        // wrong record would show.
        expected[placed.space].push_back(static_cast<double>(i));
    }
    const Loaded drawing(
        lines("0|SECTION|2|TABLES|0|TABLE|2|BLOCK_RECORD|0|BLOCK_RECORD|5|2A|2|*Paper_Space0|"
              "0|BLOCK_RECORD|5|2B|2|PART|0|ENDTAB|0|ENDSEC|0|SECTION|2|ENTITIES|" +
              entities + "0|ENDSEC|0|EOF|"));
    for (const auto& [name, xs] : expected) {
        const auto* block =
            objectOf<AcDbBlockTableRecord>(AcDbBlockTable::of(drawing.database).getAt(fromUtf8(name)));
        ASSERT_TRUE(block) << name;
        std::vector<double> read;
        for (const AcDbObjectId id : block->entityIds())
            read.push_back(objectOf<AcDbLine>(id)->startPoint().x);
        EXPECT_EQ(read, xs) << name;
    }
}

TEST(DxfReader, ALongFileScannedInPartsTellsTheLinesOfItsDamageAsInOrder) {
    constexpr std::size_t kLines = 60'000;
    // Gives a section of 60,000 lines with stray text in the one at the given index. An index
    // equal to the number of lines is never reached, so it gives a section without damage.
    const auto entities = [&](std::size_t damaged) {
        std::string section = "0|SECTION|2|HEADER|0|ENDSEC|0|SECTION|2|ENTITIES|";
        for (std::size_t i = 0; i < kLines; ++i)
            section += i == damaged ? "0|LINE|10|1|stray|" : "0|LINE|10|" + std::to_string(i) + "|";
        return section + "0|ENDSEC|";
    };
    // Their texts hold a group 0 and a type, which mislead a guess at where a record starts. The damage lies
    // well past the start of their section.
    std::string objects = "0|SECTION|2|OBJECTS|";
    for (std::size_t i = 1; i <= 20'000; ++i)
        objects += i > 10'000 && i % 2'000 == 0 ? "0|XRECORD|70|1|stray|" : "0|XRECORD|1|0|LINE|";
    const Loaded drawing(lines(entities(kLines) + objects + "0|ENDSEC|0|EOF|"));
    EXPECT_EQ(drawing.all<AcDbLine>().size(), kLines);
    EXPECT_THAT(
        drawing.warnings,
        ElementsAre(HasSubstr("XRECORD object passed over to the next record, with 25 lines (5 times)")));
    // Ten lines of frame and four for each line come before.
    constexpr std::size_t kDamagedLine = 50'000;
    const Loaded damaged(lines(entities(kDamagedLine) + "0|EOF|"));
    EXPECT_EQ(damaged.all<AcDbLine>().size(), kDamagedLine);
    EXPECT_THAT(damaged.warnings, ElementsAre(HasSubstr("damaged at line 200011,")));
    EXPECT_THAT([&] { Loaded(lines(entities(kLines) + "0|GADGET|0|EOF|")); },
                ThrowsMessage<dxf::ReadError>(HasSubstr("plan.dxf:240014: a section is expected")));
}

TEST(DxfReader, AnUnknownEntityShowsItsStoredPicture) {
    // The length that opens a command counts its own four bytes and the four of the type, hence
    // the 8.
    const auto command = [](std::int32_t type, const std::string& data) {
        return bytesOf(static_cast<std::int32_t>(data.size() + 8)) + bytesOf(type) + data;
    };
    const auto reals = [](std::initializer_list<double> values) {
        std::string bytes;
        for (const double value : values)
            bytes += bytesOf(value);
        return bytes;
    };
    // The first shape is a circle of radius 2 moved by 10 along x, so it spans 8 to 12 and -2 to
    // 2. The move ends before the next shape, which runs from (0, 0) to (0, 7); still moved, it
    // would leave the box starting at 8. The last command claims 1 << 30 points and holds none, so
    // it is dropped with a warning and the rest stays.
    const std::string picture =
        std::string(8, '\0') + command(29, reals({1, 0, 0, 10, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1})) +
        command(2, reals({0, 0, 0, 2, 0, 0, 1})) + command(31, "") +
        command(6, bytesOf(2) + reals({0, 0, 0, 0, 7, 0})) + command(6, bytesOf(1 << 30));
    std::string digits;
    // The bytes are read as unsigned, since a negative char would give an index outside the
    // sixteen digits.
    for (const unsigned char byte : picture)
        digits += {"0123456789ABCDEF"[byte >> 4], "0123456789ABCDEF"[byte & 15]};

    const Loaded drawing(entitiesFile("0|GADGET|92|1|310|" + digits + "|"));
    expectBox(drawing.first<AcDbProxyEntity>().geomExtents(), {0, -2, 0}, {12, 7, 0});
    EXPECT_THAT(drawing.warnings, ElementsAre(HasSubstr("damaged part")));
}

TEST(DxfReader, LoadsEverySampleWithoutLoss) {
    SKIP_WITHOUT_CORPUS();
    for (const std::string& path : corpusDrawings()) {
        const Loaded drawing(contentOf(path));
        // Warnings about fonts, shape files and patterns are let through, as those are files that
        // a drawing only refers to. Any other warning means that something of the sample was lost.
        EXPECT_THAT(drawing.warnings,
                    testing::Each(testing::ContainsRegex("font|shape file|pattern definition")))
            << path;
    }
}

TEST(DxfReader, OneDrawingInThreeVersionsHasTheSameEntities) {
    SKIP_WITHOUT_CORPUS();
    // The key joins the kind and the handle, so only entities that kept both from one version to
    // the other are compared. Entities with a clip and single-line texts are left out.
    const auto boxesByHandle = [](std::string_view name) {
        const Loaded drawing(contentOf(corpusFile("drawings/all-entities-" + std::string(name) + ".dxf")));
        std::map<std::string, AcDbExtents> boxes;
        for (const AcDbEntity* entity : drawing.all<AcDbEntity>())
            // R12 has neither clips nor typefaces.
            if (const auto box = entity->geomExtents();
                box && !AcDbIndexFilterManager::getFilter(*entity) && entity->isA()->dxfName() != u"TEXT")
                boxes[toUtf8(entity->isA()->name()) + " " +
                      entity->objectId().handle().getIntoAsciiBuffer()] = *box;
        return boxes;
    };
    const auto newest = boxesByHandle("2018");
    // The numbers are the least that must be compared. Without them the test would pass if no key
    // matched at all.
    for (const auto& [version, leastInCommon] : {std::pair{"2000-binary", 100}, {"r12", 40}}) {
        int inCommon = 0;
        for (const auto& [name, box] : boxesByHandle(version)) {
            if (const auto same = newest.find(name); same != newest.end()) {
                ++inCommon;
                // The centres may differ by a twentieth of the diagonal of the box, as versions
                // may store a shape differently. The small constant leaves room for rounding where
                // a box has no size.
                EXPECT_LT(box.center().distanceTo(same->second.center()), 1e-6 + box.size().length() / 20)
                    << version << " " << name;
            }
        }
        EXPECT_GE(inCommon, leastInCommon) << version;
    }
}

TEST(DxfReader, OneDrawingInThreeVersionsHasAsManyEntitiesOfEachKind) {
    SKIP_WITHOUT_CORPUS();
    using Counts = std::map<std::string, int>;
    const auto countsOf = [](std::string_view name, bool onlyModel) {
        const Loaded drawing(contentOf(corpusFile("drawings/all-entities-" + std::string(name) + ".dxf")));
        Counts counts;
        for (const AcDbObjectId blockId : AcDbBlockTable::of(drawing.database).recordIds())
            if (!onlyModel || blockId == drawing.database.modelSpaceId())
                for (const AcDbObjectId id : objectOf<AcDbBlockTableRecord>(blockId)->entityIds())
                    ++counts[toUtf8(objectOf<AcDbEntity>(id)->isA()->name())];
        return counts;
    };
    // These two versions know the same kinds, so the counts must agree in every block and not only
    // in the model.
    EXPECT_EQ(countsOf("2000-binary", false), countsOf("2018", false));

    // R12 turns newer kinds into blocks of older ones, and light polylines into old ones.
    Counts newest = countsOf("2018", true);
    Counts oldest = countsOf("r12", true);
    newest["AcDb2dPolyline"] = std::exchange(newest["AcDbPolyline"], 0);
    for (const char* kind :
         {"AcDbArc", "AcDbCircle", "AcDbPoint", "AcDbFace", "AcDbText", "AcDbSolid", "AcDbShape",
          "AcDbPolyFaceMesh", "AcDbRotatedDimension", "AcDbAlignedDimension", "AcDbOrdinateDimension",
          "AcDbRadialDimension", "AcDbDiametricDimension", "AcDb2dPolyline"})
        EXPECT_EQ(oldest[kind], newest[kind]) << kind;
}

TEST(DxfReader, ASampleWithWildValuesStillLoads) {
    SKIP_WITHOUT_CORPUS();
    const std::string whole = contentOf(corpusFile("drawings/entity-sampler.dxf"));
    const std::string wild[] = {"0", "-1", "3", "2147483648", "-1e99", "1e-300", "inf", ""};
    // The fixed seed gives the same twenty files on every run, so a failure can be repeated by its
    // round number.
    std::mt19937 random(1);
    for (int round = 0; round < 20; ++round) {
        std::istringstream source(whole);
        std::string file;
        for (std::string code, value; std::getline(source, code) && std::getline(source, value);) {
            // Groups 0 to 2 hold record types, texts and names and are kept, so the file keeps its
            // structure. About one in twenty of the other values is replaced. The codes of the
            // sample must be plain numbers, or the conversion throws.
            const bool keepsValue = std::stoi(code) < 3 || random() % 20 != 0;
            file += code + '\n' + (keepsValue ? value : wild[random() % std::size(wild)]) + '\n';
        }
        const std::optional<AcDbExtents> extents = Loaded(file).model().extents();
        // Values such as -1e99 may move an entity far away, but they must not make the size of the
        // model infinite or undefined.
        EXPECT_TRUE(extents && extents->size().isFinite()) << round;
    }
}

TEST(DxfReader, ReadsWhatCarelessProducersWrite) {
    // The line has a decimal comma and an exponent written with D, as Fortran does. The text
    // breaks over three lines, one of them empty, and the reader must find its way back to the
    // next group code, 40. The spline claims degree 3 with three points, although that degree
    // needs four.
    const Loaded drawing(
        entitiesFile("0|LINE|11|1,5|21|-2.0D+01|0|MTEXT|1|two||lines|40|3|"
                     "0|SPLINE|71|3|40|0|40|0|40|0|40|0|40|1|40|1|40|1|10|0|20|0|10|1|20|2|10|2|20|0|"));
    EXPECT_EQ(drawing.first<AcDbLine>().endPoint(), AcGePoint3d(1.5, -20, 0));
    EXPECT_EQ(toUtf8(drawing.first<AcDbMText>().contents()), "two\n\nlines");
    EXPECT_EQ(drawing.first<AcDbMText>().textHeight(), 3);
    // Three points allow a degree of 2 at most, so the reader lowers it and keeps the curve.
    EXPECT_EQ(drawing.first<AcDbSpline>().curve().degree(), 2);
    EXPECT_THAT(drawing.warnings, IsEmpty());
}

TEST(DxfReader, KnowsTheUsualLinetypesByName) {
    // Neither linetype has a record in the file. Hidden2 belongs to the usual ones and is filled
    // in by name, in millimetres because $MEASUREMENT is 1. Fence is unknown and gives a warning.
    const Loaded drawing(entitiesFile(kLine + "6|Hidden2|" + kLine + "6|Fence|", "9|$MEASUREMENT|70|1|"));
    const auto& hidden = *objectOf<AcDbLinetypeTableRecord>(drawing.first<AcDbLine>().linetypeId());
    // The dash is 3.175 long and the gap half of that, which makes 4.7625.
    EXPECT_DOUBLE_EQ(hidden.patternLength(), 3.175 * 1.5);
    EXPECT_THAT(drawing.warnings, ElementsAre(HasSubstr("\"Fence\" is not defined")));
}

TEST(DxfReader, HatchEdgesAreLinkedHoweverTheyAreListed) {
    // Bottom and left both start in the corner (0, 0), so in any closed loop one of them has to be
    // turned round. The arc or the third edge joins their far ends, (2, 0) and (0, 2).
    const std::string bottom = "72|1|10|0|20|0|11|2|21|0|";
    const std::string left = "72|1|10|0|20|0|11|0|21|2|";
    // A full circle around (5, 5) closes on itself and touches no other edge. Listed between the
    // edges of the outline, it has to become a loop of its own and not break the outline.
    const std::string circle = "72|2|10|5|20|5|40|1|50|0|51|360|73|1|";
    const struct {
        const char* name;
        std::string edges;
        std::size_t loops;
    } cases[] = {
        {"one line backward", bottom + "72|2|10|0|20|0|40|2|50|0|51|90|73|1|" + left, 1},
        {"an arc backward", left + "72|2|10|0|20|0|40|2|50|0|51|90|73|1|" + bottom, 1},
        {"a spline backward", bottom + left + "72|4|94|2|10|0|20|2|10|3|20|3|10|2|20|0|", 1},
        {"clockwise, with true angles",
         left + "72|2|10|0|20|0|40|2|50|90|51|0|73|0|72|1|10|2|20|0|11|0|21|0|", 1},
        {"an island among the edges", bottom + circle + left + "72|1|10|2|20|0|11|0|21|2|", 2},
    };
    for (const auto& [name, edges, loops] : cases) {
        SCOPED_TRACE(name);
        const Loaded drawing(entitiesFile("0|HATCH|70|1|91|1|92|1|" + edges + "75|0|"));
        const auto& hatch = drawing.first<AcDbHatch>();
        ASSERT_EQ(hatch.numLoops(), loops);
        const auto& linked = hatch.getLoopAt(0).edges;
        ASSERT_EQ(linked.size(), 3U);
        // The index wraps round, so the last edge must also meet the first. That is what makes the
        // loop closed.
        for (std::size_t i = 0; i < linked.size(); ++i)
            EXPECT_LT(linked[i]->endPoint().distanceTo(linked[(i + 1) % 3]->startPoint()), 1e-9);
        // The outline lies to the right of x = 0. An arc turned round with the wrong sweep would
        // take the other three quarters of its circle and reach -2, though its ends would still
        // meet.
        EXPECT_GT(hatch.geomExtents()->minPoint().x, -1e-9);
    }
}

} // namespace

} // namespace sheetwright::test
