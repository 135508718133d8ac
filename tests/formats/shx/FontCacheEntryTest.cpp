/*
 * Checks how the bytes of a compiled shape font become shapes that are found by code or by name.
 * Small fonts in three file layouts come from the builders in ShapeFonts.h and are loaded with
 * fontFrom. Damaged ones are also drawn, through a ShxTextDrawer into a RecordingPen, and sample
 * fonts are compared with their sources.
 */
#include "formats/shx/FontCacheEntry.h"

#include "formats/shx/ShxTextDrawer.h"
#include "runtime/system/Text.h"
#include "tests/formats/shx/ShapeFonts.h"
#include "tests/support/Files.h"

#include <algorithm>
#include <regex>

namespace sheetwright::test {
namespace {

// Shape 0 holds the header: 6 above the baseline, 2 below. B has the highest code, so its
// definition ends the file and is the first to suffer from a cut.
const Shapes kSample{{0, {6, 2, 0}}, {'A', {0x14, 9, 1, 2, 3, 4, 0, 0}}, {'B', {7, 'A', 13, 2, 0, 64, 0, 0}}};

TEST(ShapeFontFile, EachKindGivesItsHeaderAndItsLastShape) {
    for (const auto& [file, kind] : {std::pair(shapesFile(kSample), ShxFontKind::kShapes),
                                     std::pair(unifontFile(kSample), ShxFontKind::kUnifont),
                                     std::pair(bigFontFile(kSample), ShxFontKind::kBigFont)}) {
        const FontCacheEntry font = fontFrom(file);
        EXPECT_EQ(font.kind(), kind);
        EXPECT_EQ(font.header().above, 6);
        EXPECT_EQ(font.header().below, 2);
        ASSERT_FALSE(font.findShape('B').empty());
        EXPECT_EQ(font.findShape('B')[0], 7);
        EXPECT_TRUE(font.findShape(0).empty());
        EXPECT_EQ(font.inEscapeRange(0x81), kind == ShxFontKind::kBigFont);
    }
    // A fourth number in shape 0, the width, is what marks the extended kind.
    EXPECT_EQ(fontFrom(bigFontFile({{0, {6, 0, 0, 6}}})).kind(), ShxFontKind::kExtendedBigFont);
}

TEST(ShapeFontFile, SignatureDecidesWhetherItLoads) {
    // The cases fix where the kind may stand among the words, that its case matters, and which
    // line ends are accepted. The six zero bytes added below give a count of no shapes.
    const std::pair<std::string, bool> signatures[] = {
        {"a b c shapes 1\r\n\x1A", true}, {"a b shapes 1\r\n\x1A", false}, {"a unifonts\r\n\x1A", true},
        {"a Shapes 1\r\n\x1A", false},    {"a shapes 1\rx\r\n\x1A", true}, {"a shapes 1\r\r\n\x1A", false},
    };
    for (const auto& [signature, loads] : signatures)
        EXPECT_EQ(FontCacheEntry().loadBytes(signature + std::string(6, '\0')), loads) << signature;
    EXPECT_FALSE(FontCacheEntry().load(u"/no/such/font.shx"));
}

TEST(ShapeFontFile, EveryTruncationDrawsAtMostItsStrokes) {
    for (const std::string& file : {shapesFile(kSample), unifontFile(kSample), bigFontFile(kSample)}) {
        for (std::size_t size = 0; size < file.size(); ++size) {
            // fontFrom ignores a failed load, so cuts within the signature are drawn as well, with
            // a font that has no shapes.
            const FontCacheEntry font = fontFrom(file.substr(0, size));
            ShxTextDrawer drawer(&font, &font);
            RecordingPen pen;
            DrawShxText(drawer, u"AB", pen, false, false);
            EXPECT_TRUE(drawer.position.isFinite());
            // A has three strokes. B repeats them by calling A and adds one segment, which is a
            // line when its bulge is 0, so 3 + 3 + 1 = 7.
            EXPECT_LE(std::ranges::count(pen.strokes, '>'), 7) << size;
        }
    }
}

TEST(ShapeFontFile, SampleShapesAgreeWithTheirSource) {
    SKIP_WITHOUT_CORPUS();
    for (const std::string name : {"fonts/shape", "fonts/test_shape"}) {
        const FontCacheEntry font = fontFrom(contentOf(corpusFile(name + ".shx")));
        const std::string source = contentOf(corpusFile(name + ".shp"));
        std::smatch head;
        // A source starts a shape with "*code,size,NAME". Names are looked up in lower case.
        ASSERT_TRUE(std::regex_search(source, head, std::regex(R"(\*(\d+),\d+,(\S+))")));
        ASSERT_EQ(font.codeOfShape(toLower(fromUtf8(head.str(2)))), std::stoi(head[1]));

        // Kept in a variable because the iterators below point to it. Negative numbers wrap to
        // bytes, -3 to 253.
        const std::regex number(R"(-?\d+)");
        std::vector<std::uint8_t> expected;
        for (std::sregex_iterator each(head[0].second, source.end(), number), end; each != end; ++each)
            expected.push_back(static_cast<std::uint8_t>(std::stoi(each->str())));
        EXPECT_TRUE(std::ranges::equal(font.findShape(1).first(expected.size()), expected)) << name;
    }
    const FontCacheEntry japanese = fontFrom(contentOf(corpusFile("fonts/kst32b.shx")));
    EXPECT_EQ(japanese.header().above, 32);
    EXPECT_FALSE(japanese.findShape(u'漢').empty());
}

} // namespace
} // namespace sheetwright::test
