// Text from the drawing's file to the page: shape fonts, multiline text and the sample drawings.
#include "tests/formats/shx/ShapeFonts.h"
#include "tests/support/Convert.h"

#include <fmt/format.h>

namespace sheetwright::test {
namespace {

using testing::HasSubstr;

// The shape O lifts the pen to (0,1) and draws a full circle of radius 1 about (1,1). Height 40
// over 2 units of capitals scales by 20, the width factor doubles x, and the slant of 45 degrees
// adds y to x, so the centre lands on (1 * 40 + 20, 20) = (60,20). The four points are the images
// of the circle's left, right, top and bottom. The style names the font with a foreign path, in
// lower case and without extension, and must still find Rings.SHX.
TEST(TextLayout, SlantedArcsOfAShapeFontBecomeEllipses) {
    const ScratchFolder fonts;
    fonts.write("Rings.SHX", shapesFile({{0, {2, 0, 0}}, {'O', {2, 0x14, 1, 10, 1, 0x40}}}));
    const Pdf pdf = convert(Drawing{}
                                .textStyle("Rings", "C:\\Fonts\\rings")
                                .add(text("O", {0, 0}, 40).with({{7, "Rings"}, {41, 2.0}, {51, 45.0}})),
                            {"--font-path", fonts.path()});
    for (const Point point : {model(20, 20), model(100, 20), model(80, 40), model(40, 0)})
        EXPECT_TRUE(pdf.page(0).hasInkAt(point)) << point;
    EXPECT_FALSE(pdf.page(0).hasInkAt(model(60, 20)));
}

// Enough texts in a shape font for their layouts to be made on other threads, a window ahead of the loops
// that measure and draw them, among texts in a face and texts with characters that the shape font lacks,
// which are laid out in turn.
TEST(TextLayout, TextsLaidOutAheadKeepTheirWordsAndTheirOrder) {
    constexpr int kColumns = 20;
    constexpr int kTexts = 1500;
    Drawing drawing = Drawing{}
                          .modelPage({.width = 1189, .height = 841, .area = PlotArea::Extents, .scale = 0})
                          .textStyle("Standard", "simplex.shx")
                          .textStyle("Face", "arial.ttf");
    std::vector<std::string> written;
    for (int index = 0; index < kTexts; ++index) {
        // The three kinds are mixed within each run of seven: index 3 gives "face3" in Arial, 5
        // gives "€5", and 0 gives "note0". The number makes each word unique, so a swapped or lost
        // text shows.
        const bool inFace = index % 7 == 3;
        written.push_back(fmt::format("{}{}", inFace ? "face" : index % 7 == 5 ? "\u20ac" : "note", index));
        // The integer division comes first, so index 47 goes to column 7 of row 2, at (210,-10).
        // Reading order on the page is thus the order of writing.
        const Entity note = text(written.back(), {index % kColumns * 30.0, index / kColumns * -5.0}, 2);
        drawing.add(inFace ? note.with({{7, "Face"}}) : note);
    }
    std::vector<std::string> found;
    for (const Word& word : convert(drawing).page(0).words())
        found.push_back(word.text);
    EXPECT_EQ(found, written);
}

TEST(TextLayout, UnderlinedTextInAFaceStaysWhereItWasAndAsWide) {
    const auto inkOf = [](const std::string& content, int mirroring) {
        const Entity entity = text(content, {0, 0}, 20)
                                  .with({{7, "Sans"}, {41, 0.5}, {71, mirroring}, {72, 1}})
                                  .with(pointTags(11, {30, 0}));
        const Pdf pdf = convert(Drawing{}.textStyle("Sans", "arial.ttf").add(entity));
        // The box begins 1 above the baseline, which leaves the underline out and measures the
        // letters alone.
        return pdf.page(0).picture().inkBounds(Box{model(-100, 1), model(100, 30)});
    };
    // 71 = 2 writes the text backwards. As the text is centred on (30,0), an underline that
    // counted towards its width would shift both edges.
    for (const int mirroring : {0, 2}) {
        const Box plain = inkOf("HALL", mirroring);
        const Box underlined = inkOf("%%uHALL", mirroring);
        EXPECT_THAT(underlined.min, IsWithin(1, plain.min));
        EXPECT_THAT(underlined.max, IsWithin(1, plain.max));
    }
}

TEST(TextLayout, MaskHidesWhatLiesBehindAndColoursEndWithTheirGroup) {
    const Pdf pdf = convert(Drawing{}
                                .textStyle("Standard", "arialbd.ttf")
                                .add(line({-50, -20}, {150, -20}))
                                .add(mtext("{\\C1;I}  I", {0, 0}, 40).with({{90, 3}, {45, 1.5}}).colour(5)));
    const Page& page = pdf.page(0);
    EXPECT_TRUE(page.hasInkAt(model(-30, -20)));
    EXPECT_FALSE(page.hasInkAt(model(-10, -20)));
    EXPECT_THAT(page.colourAt(model(8, -20)), LooksLike(kRed));
    EXPECT_THAT(page.colourAt(model(56, -20)), LooksLike(kBlue));
}

TEST(TextLayout, AttributesFollowTheDrawingsDisplayMode) {
    const auto attribute = [](Entity entity, const Tags& more) {
        entity.type = "ATTRIB";
        // The extra tags must come last, since those after a 101 belong to the embedded object and
        // not to the attribute.
        return entity.with(Tags{{100, "AcDbAttribute"}, {2, "TAG"}} + more);
    };
    const Tags lines =
        Tags{{101, "Embedded Object"}} + pointTags(10, {0, 60}) + Tags{{40, 10.0}, {1, "two\\Plines"}};
    const Entity reference = insert("Title").followedBy(
        {attribute(text("", {0, 50}, 10), lines), attribute(text("secret", {0, 0}, 10), {{70, 1}})});
    // Mode 0 hides every attribute, mode 1 only those with the invisible flag, 70 = 1, such as
    // "secret". The circle in the block keeps something on the page in both modes.
    for (const auto& [mode, words] : {std::pair(0, ""), {1, "two lines"}}) {
        const Pdf pdf = convert(
            Drawing{}.variable("$ATTMODE", {{70, mode}}).block("Title", {circle({0, 0}, 90)}).add(reference));
        EXPECT_EQ(pdf.page(0).text(), words) << mode;
    }
}

TEST(TextLayout, SampleDrawingsKeepTheirWords) {
    SKIP_WITHOUT_CORPUS();
    const std::pair<std::string, std::vector<std::string>> drawings[] = {
        {"all-entities-2018", {"MLeader text, hello!", "multi line text", "⌖"}},
        {"mtext-formatting", {"HEADLINE", "Justified"}},
        {"text-chinese-block-colours", {"洋红"}},
    };
    for (const auto& [name, words] : drawings) {
        const Pdf pdf = convertFile(corpusFile("drawings/" + name + ".dxf"), {"--method", "vector"});
        std::string all;
        // The words may be on any page. The space keeps the last word of one page from joining the
        // first of the next.
        for (int page = 0; page < pdf.pageCount(); ++page)
            all += pdf.page(page).text() + ' ';
        for (const std::string& word : words)
            EXPECT_THAT(all, HasSubstr(word)) << name;
    }
}

TEST(TextLayout, AStandInFaceGivesTextTheLengthItWasDrawnWith) {
    // In Arial these words are 9.67 ems long, and an em is 1 / 0.716 capitals.
    const std::string words = "Original (not cropped)";
    // The expected length is 5 * 9.67 / 0.716 = 67.5, just under the column width of 68, so a face
    // set slightly too wide would also wrap the multiline text. Each text has three words, which
    // makes 2 and 5 the last ones.
    const Pdf pdf =
        convert(Drawing{}
                    .textStyle("Standard", "arial.ttf")
                    .addAll({text(words, {0, 50}, 5), mtext(words, {0, 0}, 5).with({{41, 68.0}})}));
    const std::vector<Word> found = pdf.page(0).words();
    ASSERT_EQ(found.size(), 6U);
    for (const std::size_t last : {2, 5})
        EXPECT_NEAR(found[last].box.max.x, model(5 * 9.67 / 0.716, 0).x, 0.5);
}

} // namespace
} // namespace sheetwright::test
