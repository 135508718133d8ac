/*
 * Converts small drawings that hold text to PDF and compares two views of the result: the words a
 * reader extracts, with their boxes, and the ink of the rendered page. Positions are written in
 * drawing units and taken to page points by model() or paper(), so that both views can be held
 * against the place where the text was put. Tests of the SearchableText fixture run once per font,
 * while the plain ones pick fonts or typefaces for the one behaviour they look at. Many
 * expectations measure one drawing or line of text against another, since the exact ink depends on
 * the font.
 */
#include "tests/support/Convert.h"
#include "tests/support/Preflight.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <optional>
#include <sstream>

namespace sheetwright::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Every test runs with a face and with a shape font as the standard style's font.
class SearchableText : public testing::TestWithParam<const char*> {
protected:
    // Gives a fresh drawing on each call, so a test can convert several without the text of one
    // reaching the next.
    static Drawing drawing() { return Drawing{}.textStyle("Standard", GetParam()); }
};

// The index picks the suffix of the test name: 0 is "Face" and anything else "Strokes". A third
// font would need a name of its own, as GoogleTest refuses duplicates.
INSTANTIATE_TEST_SUITE_P(Fonts, SearchableText, testing::Values("arial.ttf", "simplex.shx"),
                         [](const auto& font) { return font.index == 0 ? "Face" : "Strokes"; });

// The centre is in page points but the reach is in millimetres and runs to each side, so a reach
// of 32 makes a square of 64 mm.
Box around(Point centre, double millimetres) {
    const double reach = millimetres * kPointsPerMillimetre;
    return {{centre.x - reach, centre.y - reach}, {centre.x + reach, centre.y + reach}};
}

// Measures the whole first page, so it suits only drawings in which all the ink belongs to what is
// being measured.
Box inkOf(const Pdf& pdf) {
    return pdf.page(0).picture(144).inkBounds();
}

// Matches the whole word exactly and keeps duplicates. Callers check the count first: 0 means that
// the word was lost, split or joined to another, and 2 that it was written twice.
std::vector<Word> wordsReading(const Page& page, const std::string& text) {
    std::vector<Word> words = page.words();
    std::erase_if(words, [&](const Word& word) { return word.text != text; });
    return words;
}

/// The word is found once, near the place, and its box is centred on the ink that lies there.
void expectOverItsInk(const Page& page, const std::string& text, Point place, double reach = 32) {
    // The assertion on the count guards found[0], but a failure leaves only this helper and the
    // calling test goes on. The trace then tells which word failed.
    SCOPED_TRACE(text);
    const std::vector<Word> found = wordsReading(page, text);
    ASSERT_EQ(found.size(), 1U) << page.text();
    // The window has to hold no ink but the word's own, or the bounds grow and both comparisons
    // below go wrong.
    const Box ink = page.picture().inkBounds(around(place, reach));
    EXPECT_THAT(found[0].box.centre(), IsWithin(5, ink.centre()));
    // Comparing the longer sides makes the check work for upright words and for those turned by a
    // quarter, whose length runs along y.
    EXPECT_NEAR(std::max(found[0].box.width(), found[0].box.height()), std::max(ink.width(), ink.height()),
                8);
}

// Takes text by each route into a page: placed directly, turned, narrowed and slanted, as a
// paragraph, through an insert, as an attribute, through a dimension's block and through a
// viewport. The places are at least 90 units apart, which keeps each word out of its neighbours'
// windows.
TEST_P(SearchableText, EachWordIsFoundOnceOverItsInk) {
    const Entity attribute = Entity{"ATTRIB", text("Tagged", {50, -90}, 5).tags}.with(
        {{100, "AcDbAttribute"}, {2, "TAG"}, {70, 0}});
    // Has no text among its own tags. The "1250" on the page comes from the block *D1, which code
    // 2 names.
    const Entity dimension{"DIMENSION", Tags{{100, "AcDbDimension"},
                                             {2, "*D1"},
                                             {70, 32},
                                             {100, "AcDbAlignedDimension"},
                                             {100, "AcDbRotatedDimension"}}};
    const Pdf pdf =
        convert(drawing()
                    .add(text("Plain", {-150, 90}, 5))
                    .add(text("Turned", {-50, 90}, 5).with({{50, 90.0}}))
                    .add(text("Narrow", {50, 90}, 5).with({{41, 0.6}, {51, 15.0}}))
                    .add(text("illillillill        WWW", {-150, 0}, 5))
                    .add(mtext("Paragraph", {100, 0}, 4))
                    .block("Label", {text("Inserted", {0, 0}, 2)})
                    .add(insert("Label", {.position = {-150, -90}, .degrees = 180, .scale = {2, 2, 2}}))
                    .block("Empty", {})
                    .add(insert("Empty").with({{66, 1}}).followedBy({attribute}))
                    .block("*D1", {mtext("1250", {-50, -90}, 5)})
                    .add(dimension)
                    .layout("Sheet", {viewport({.modelCentre = {-150, 90}})}));

    const Page& page = pdf.page(0);
    expectOverItsInk(page, "Plain", model(-150, 90));
    expectOverItsInk(page, "Turned", model(-50, 90));
    expectOverItsInk(page, "Narrow", model(50, 90));
    expectOverItsInk(page, "Paragraph", model(100, 0));
    expectOverItsInk(page, "Inserted", model(-150, -90));
    expectOverItsInk(page, "Tagged", model(50, -90));
    expectOverItsInk(page, "1250", model(-50, -90));
    // Where this word falls depends on the widths of the letters and spaces before it, so its
    // place is taken from its own box, and the check is that box and ink agree. The smaller reach
    // leaves out the narrow letters on the same line. If the word is not found, at() throws and
    // the test fails.
    expectOverItsInk(page, "WWW", wordsReading(page, "WWW").at(0).box.centre(), 16);
    // The viewport is centred on (-150, 90), the point where "Plain" was put, so on the second
    // page the word is looked for around the viewport's centre.
    expectOverItsInk(pdf.page(1), "Plain", paper(210, 148.5));
}

TEST_P(SearchableText, TurnedAndMirroredWordsComeBackWhole) {
    struct Look {
        Point place;
        double degrees;
        int mirroring;
    };
    // The last entry joins a turn with mirroring, so that the two are also tried together. An
    // entry's position in the array numbers its words, which is why the loops must go over it by
    // reference.
    const Look looks[] = {
        {{-150, 90}, 30, 0}, {{-50, 90}, 45, 0}, {{50, 90}, 135, 0}, {{150, 90}, 200, 0}, {{100, 0}, 60, 2}};
    Drawing turned = drawing();
    for (const Look& look : looks) {
        const std::string n = std::to_string(&look - looks);
        turned.add(
            text("Word" + n + " end" + n, look.place, 5).with({{50, look.degrees}, {71, look.mirroring}}));
    }
    // These two lines are mirrored in different ways, one by the text's own flag and one by the
    // negative x scale of its insert. The wide gaps make a word that lands at the wrong end of its
    // line stand well away from its ink.
    turned.add(text("Backwards        words", {-50, 0}, 5).with({{71, 2}}))
        .block("Sign", {text("Mirror        sides", {0, 0}, 5)})
        .add(insert("Sign", {.position = {150, -90}, .scale = {-1, 1, 1}}));
    const Pdf pdf = convert(turned);
    const Page& page = pdf.page(0);

    // Readers box a word along one axis of the page only, so where it is turned its box only crosses its ink.
    for (const Look& look : looks) {
        const std::string n = std::to_string(&look - looks);
        for (const std::string& word : {"Word" + n, "end" + n}) {
            const std::vector<Word> found = wordsReading(page, word);
            ASSERT_EQ(found.size(), 1U) << word << ": " << page.text();
            EXPECT_FALSE(page.picture().inkBounds(found[0].box).isEmpty()) << word << " " << found[0].box;
        }
    }
    for (const char* word : {"Backwards", "words", "Mirror", "sides"}) {
        ASSERT_EQ(wordsReading(page, word).size(), 1U) << word << ": " << page.text();
        const Box box = wordsReading(page, word)[0].box;
        // The reach follows the word's length: half the box, taken back from points to
        // millimetres, and 4 mm to spare. A box 85 points wide is about 30 mm, which gives a reach
        // of about 19.
        expectOverItsInk(page, word, box.centre(), box.width() / 2 / kPointsPerMillimetre + 4);
    }
}

TEST_P(SearchableText, TrackedWordsComeBackWholeOverTheirInk) {
    // Tracking moves the letters further apart, or closer together, than readers would join them by. The
    // first line is not tracked, and the others are measured against it.
    const std::array<double, 4> trackings{1, 0.8, 1.5, 3};
    const auto top = [](std::size_t line) { return 90 - 60.0 * static_cast<double>(line); };
    Drawing tracked = drawing();
    // The doubled braces are format escapes for single ones, so a tracking of 0.8 gives
    // {\T0.8;Spread wide}, where the braces limit the code to the text inside them.
    for (std::size_t line = 0; line < trackings.size(); ++line)
        tracked.add(mtext(fmt::format("{{\\T{};Spread wide}}", trackings[line]), {-150, top(line)}, 5));

    for (const char* method : {"vector", "plot"}) {
        const Pdf pdf = convert(tracked, {"--method", method});
        const Page& page = pdf.page(0);
        // Starts empty for each method, so each route is measured against its own untracked line
        // and not against the other's.
        std::optional<double> untrackedStride;
        for (std::size_t line = 0; line < trackings.size(); ++line) {
            SCOPED_TRACE(fmt::format("{} tracking {}", method, trackings[line]));
            // Reaches from 2 units above the line's top to 10 below it. As the lines are 60 apart,
            // the bands do not overlap, and the centre of a box is enough to tell which line a
            // word is on, though all four lines read the same.
            Box band;
            band.add(model(-155, top(line) + 2));
            band.add(model(150, top(line) - 10));
            const auto onTheLine = [&](const std::string& text) {
                std::vector<Word> found = wordsReading(page, text);
                std::erase_if(found, [&](const Word& word) { return !band.contains(word.box.centre()); });
                return found;
            };
            const std::vector<Word> first = onTheLine("Spread");
            const std::vector<Word> last = onTheLine("wide");
            ASSERT_EQ(first.size(), 1U) << page.text();
            ASSERT_EQ(last.size(), 1U) << page.text();

            const Box ink = page.picture().inkBounds(band);
            // A shape font's letter leaves room after its strokes of up to a third of the height.
            EXPECT_NEAR(first[0].box.min.x, ink.min.x, 2);
            EXPECT_NEAR(last[0].box.max.x, ink.max.x, 5);
            EXPECT_LT(first[0].box.max.x, last[0].box.min.x);
            for (const Word& word : {first[0], last[0]})
                EXPECT_NEAR(word.box.centre().y, ink.centre().y, 5);

            // Runs from the start of one word to the start of the next, so it takes in the letters
            // of the first word and the space, but not the last letter of the line.
            const double stride = last[0].box.min.x - first[0].box.min.x;
            // The first line stores its own stride and the later ones find it there. This needs
            // the first tracking to be 1: that line then passes against itself, and the line
            // tracked by 1.5 must have one and a half times its stride.
            untrackedStride = untrackedStride.value_or(stride);
            EXPECT_NEAR(stride, trackings[line] * *untrackedStride, 1);
        }
    }
}

TEST_P(SearchableText, ACapitalIsAsTallAsTheText) {
    // Single-line text stands on its position and a paragraph hangs from it, so positions of 0 and
    // 50 put both letters between y = 0 and y = 50. Each gets a drawing of its own because the ink
    // of the whole page is measured.
    for (const Entity& capital : {text("H", {0, 0}, 50), mtext("H", {0, 50}, 50)}) {
        const Box ink = inkOf(convert(drawing().add(capital)));
        EXPECT_NEAR(ink.min.y, model(0, 0).y, 1);
        EXPECT_NEAR(ink.max.y, model(0, 50).y, 1);
    }
}

TEST_P(SearchableText, CodesAndScriptsComeBackInEmbeddedFonts) {
    const Pdf pdf = convert(drawing()
                                .add(text(R"(45%%d %%c10 \U+00B1)", {0, 60}, 5))
                                .add(text("Стена Ωμέγα", {0, 30}, 5))
                                .add(text("平面图", {0, 0}, 5))
                                .add(text("%%uunder lined%%u {a\\b}", {0, -30}, 5)));
    // The codes come back as the characters they stand for, %%u switches the underline without
    // leaving a character, and braces and the backslash are plain characters in single-line text.
    // The lines are read from the top of the page down.
    EXPECT_EQ(pdf.page(0).text(), "45° Ø10 ± Стена Ωμέγα 平面图 under lined {a\\b}");

    const std::vector<QPDFObjectHandle> descriptors = pdf.objectsWith("/Type", "/FontDescriptor");
    // Keeps the loop below from passing merely because there are no descriptors. The keys it looks
    // for hold an embedded font program, TrueType in FontFile2 and compact or OpenType in
    // FontFile3.
    EXPECT_GE(descriptors.size(), 2U);
    for (QPDFObjectHandle descriptor : descriptors)
        EXPECT_TRUE(descriptor.hasKey("/FontFile2") || descriptor.hasKey("/FontFile3"));
}

// The version variable marks a file from before DXF text was UTF-8, so the bytes mean what the
// named code page says. In 1251 each byte is a letter, five here; in 936 two bytes make an
// ideograph, so six bytes make three.
TEST_P(SearchableText, OldFilesAreReadInTheirCodePage) {
    const auto read = [](const char* codePage, const char* bytes) {
        return convert(drawing()
                           .variable("$ACADVER", {{1, "AC1015"}})
                           .variable("$DWGCODEPAGE", {{3, codePage}})
                           .add(text(bytes, {0, 0}, 5)))
            .page(0)
            .text();
    };
    EXPECT_EQ(read("ANSI_1251", "\xD1\xF2\xE5\xED\xE0"), "Стена");
    EXPECT_EQ(read("ANSI_936", "\xC6\xBD\xC3\xE6\xCD\xBC"), "平面图");
}

TEST_P(SearchableText, AnUnderlineLeavesTheLettersWhereTheyWereAndFollowsThem) {
    // Turned by 90 degrees the text would run up the page, and mirrored it runs down instead, with
    // the side below its baseline to the right. That is why the plain letters must end below the
    // position, and why the underline is looked for at the right edge.
    const Tags look{{50, 90.0}, {41, 0.7}, {71, 2}};
    const Box plain = inkOf(convert(drawing().add(text("HIH HIH", {0, 0}, 20).with(look))));
    const Pdf pdf = convert(drawing().add(text("%%uHIH HIH", {0, 0}, 20).with(look)));
    const Box underlined = inkOf(pdf);

    EXPECT_LT(plain.max.y, model(0, 0).y);
    EXPECT_NEAR(underlined.min.x, plain.min.x, 1);
    EXPECT_NEAR(underlined.min.y, plain.min.y, 14); // the line runs on under the side bearing
    // The middle probe falls near the gap between the two words, where no letter could supply the
    // ink.
    for (const double share : {0.1, 0.5, 0.9})
        EXPECT_TRUE(pdf.page(0).hasInkAt({underlined.max.x, std::lerp(plain.min.y, plain.max.y, share)}));
    EXPECT_GT(underlined.max.x, plain.max.x + 5);
}

TEST_P(SearchableText, OneMirroredTextDoesNotMirrorTheNext) {
    const Entity definition = Entity{"ATTDEF", text("", {0, -50}, 10).tags}.with(
        {{100, "AcDbAttributeDefinition"}, {2, "NEXT"}, {70, 0}});
    const Pdf pdf = convert(drawing().add(text("Back", {0, 50}, 10).with({{71, 2}})).add(definition));
    const Picture& picture = pdf.page(0).picture();
    // Both texts are placed at x = 0. The mirrored one must run to the left of it and the
    // definition after it to the right, each with one unit to spare.
    EXPECT_LT(picture.inkBounds(around(model(0, 50), 45)).max.x, model(1, 0).x);
    EXPECT_GT(picture.inkBounds(around(model(0, -50), 45)).min.x, model(-1, 0).x);
}

TEST_P(SearchableText, VerticalTextHangsFromItsPosition) {
    const Pdf pdf = convert(
        drawing().record("STYLE", "Standard", {{70, 4}, {3, GetParam()}}).add(text("HHHH", {0, 0}, 10)));
    // A text style with flag 4 is vertical, so the four letters stack downwards from the position.
    // The same letters along a line would be wider than high, which the ratio below rules out.
    const Box ink = inkOf(pdf);
    EXPECT_NEAR(ink.centre().x, model(0, 0).x, 3);
    EXPECT_LT(ink.max.y, model(0, 1).y);
    EXPECT_GT(ink.height(), 4 * ink.width());
    // Readers may take the stacked letters for one word or for several, so a space between them is
    // allowed but not required.
    EXPECT_THAT(pdf.page(0).text(), testing::MatchesRegex("H ?H ?H ?H"));
}

// Each letter of a stroke font that recurs often enough is drawn once, in a form, and placed; the last copy
// looks like the first, and every word is still found where it stands.
TEST(StrokeLetters, ARecurringLetterIsDrawnOnceAndPlacedWhereverItStands) {
    Drawing drawing = Drawing{}.textStyle("Standard", "simplex.shx");
    constexpr int kCopies = 100;
    // Fills a grid of ten columns and ten rows. Index 37 is column 7 of row 3, at (100, -30), and
    // the last, 99, is at (180, 90).
    const auto placeOf = [](int index) {
        return Point{-180.0 + 40 * (index % 10), -90.0 + 20 * (index / 10)};
    };
    for (int index = 0; index < kCopies; ++index)
        drawing.add(text("HI", placeOf(index), 5));
    const Pdf pdf = convert(drawing);

    // One form for H and one for I, however many of the 200 letters are placed.
    EXPECT_EQ(pdf.objectsWith("/Subtype", "/Form").size(), 2);
    EXPECT_EQ(wordsReading(pdf.page(0), "HI").size(), kCopies);
    const Picture& picture = pdf.page(0).picture(144);
    // The window is centred 4 units right of and 2 above the word's start, near the middle of its
    // letters, and is small enough to leave the neighbouring words out.
    const Box first = picture.inkBounds(around(model(placeOf(0).x + 4, placeOf(0).y + 2), 8));
    const Box last =
        picture.inkBounds(around(model(placeOf(kCopies - 1).x + 4, placeOf(kCopies - 1).y + 2), 8));
    EXPECT_NEAR(last.width(), first.width(), 0.5);
    EXPECT_NEAR(last.height(), first.height(), 0.5);
    // Two empty windows would also agree in size, so this makes sure that there was ink to
    // compare.
    EXPECT_GT(first.width(), 5);
}

// A word whose letters were all placed again is placed again as a whole, taking the room that they would:
// the second row draws the same words as the first, and the third other words beside them. In the last row
// a line begins under the first word, and runs on under the second.
TEST(StrokeLetters, AWordPlacedAgainTakesTheRoomOfItsOwnLettersAndLeavesTheLinesToTheText) {
    const std::array<std::pair<std::string, double>, 4> rows{
        std::pair{"HOHO HOHO HOHO", 60.0}, std::pair{"HOHO HOHO HOHO", 0.0},
        std::pair{"HIHI HOHO HIHI", -60.0}, std::pair{"%%uHOHO HOHO", -120.0}};
    Drawing drawing = Drawing{}.textStyle("Standard", "simplex.shx");
    for (const auto& [row, y] : rows)
        drawing.add(text(row, {-60, y}, 10));
    const Pdf pdf = convert(drawing);

    const Picture& picture = pdf.page(0).picture(144);
    // Looks from 10 units below a row's baseline, which takes in an underline, to 20 above it. The
    // next row is 60 away.
    const auto inkOfRow = [&](std::size_t row) {
        const double y = rows[row].second;
        return picture.inkBounds(Box{model(-80, y - 10), model(150, y + 20)});
    };
    const Box first = inkOfRow(0);
    const Box again = inkOfRow(1);
    EXPECT_NEAR(again.width(), first.width(), 0.5);
    EXPECT_NEAR(again.min.x, first.min.x, 0.5);
    // This row has narrower words in two of its three places, so it must come out clearly shorter.
    // Placing a copy of the wrong word, or giving it the room of another, would show here.
    EXPECT_LT(inkOfRow(2).width(), first.width() - 10);
    // Three in each of the first two rows, one in the third and two in the underlined one.
    EXPECT_EQ(wordsReading(pdf.page(0), "HOHO").size(), 9);
    EXPECT_EQ(wordsReading(pdf.page(0), "HIHI").size(), 2);
    const Box underlined = inkOfRow(3);
    // The probes lie beyond the middle of the row, under its second word, and just above the
    // lowest ink, where the underline runs. A line that ended with the first word would miss them.
    for (const double share : {0.6, 0.75, 0.9})
        EXPECT_TRUE(picture.hasInkAt(
            {std::lerp(underlined.min.x, underlined.max.x, share), underlined.min.y + 0.3}, 0.3));
}

// A letter that was drawn before is placed again only where it would be drawn the same: each text below
// follows one that has the same letters at another size, angle, width or slant.
TEST(StrokeLetters, ALetterDrawnAgainKeepsTheSizeAngleWidthAndSlantOfItsOwnText) {
    using Measure = double (*)(const Box& plain);
    // The expected sizes are functions of the plain text's box, because that box is known only
    // once the page has been rendered.
    struct Look {
        double height;
        Tags tags;
        Measure width;
        Measure length; ///< upwards
    };
    const Measure plainWidth = [](const Box& plain) { return plain.width(); };
    const Measure plainHeight = [](const Box& plain) { return plain.height(); };
    const Measure twiceTheWidth = [](const Box& plain) { return 2 * plain.width(); };
    const std::array looks{
        Look{5, {}, plainWidth, plainHeight},
        Look{10, {}, twiceTheWidth, [](const Box& plain) { return 2 * plain.height(); }},
        Look{5, {{41, 2.0}}, twiceTheWidth, plainHeight},
        Look{5, {{50, 90.0}}, plainHeight, plainWidth},
        // The slant widens the letters by part of their height times its tangent.
        Look{5,
             {{51, 30.0}},
             [](const Box& plain) { return plain.width() + 0.45 * plain.height(); },
             plainHeight},
    };
    // Stacks the texts 60 units apart from y = -120 upwards, so the windows of neighbours do not
    // meet even around the turned one.
    const auto placeOf = [](std::size_t index) { return Point{-20.0, -120.0 + 60 * double(index)}; };
    Drawing drawing = Drawing{}.textStyle("Standard", "simplex.shx");
    for (std::size_t index = 0; index < looks.size(); ++index)
        drawing.add(text("HOHO", placeOf(index), looks[index].height).with(looks[index].tags));
    const Pdf pdf = convert(drawing);

    const Picture& picture = pdf.page(0).picture(144);
    const auto inkOfText = [&](std::size_t index) {
        return picture.inkBounds(around(model(0, placeOf(index).y + 2.5), 28));
    };
    const Box plain = inkOfText(0);
    // The word has to be much longer than high, or one that was left unturned could pass for one
    // that was turned.
    ASSERT_GT(plain.width(), 3 * plain.height());
    for (std::size_t index = 1; index < looks.size(); ++index) {
        SCOPED_TRACE(index);
        const Box ink = inkOfText(index);
        EXPECT_NEAR(ink.width(), looks[index].width(plain), 2);
        EXPECT_NEAR(ink.height(), looks[index].length(plain), 2);
    }
    EXPECT_EQ(wordsReading(pdf.page(0), "HOHO").size(), looks.size());
}

// A word met for the first time is spelled from the letters that other words have placed, but a letter that
// begins a code there stands for no letter: the degree sign after the digit is drawn as in a drawing where no
// letter was met before it.
TEST(StrokeLetters, AWordSpelledFromLettersMetBeforeKeepsItsCodes) {
    // The first text has to be added before the second, so that 5, % and d have all been met when
    // "5%%d" is reached. Its row at y = 60 lies outside the box measured, and so only the sign's
    // own row counts.
    const auto inkOfSign = [](bool afterItsLetters) {
        Drawing drawing = Drawing{}.textStyle("Standard", "simplex.shx");
        if (afterItsLetters)
            drawing.add(text("a%b a%b d5 d5 5d", {-60, 60}, 10));
        const Pdf pdf = convert(drawing.add(text("5%%d", {-60, 0}, 10)));
        return pdf.page(0).picture(144).inkBounds(Box{model(-80, -10), model(80, 20)});
    };
    const Box alone = inkOfSign(false);
    const Box afterItsLetters = inkOfSign(true);
    // Makes sure that the row was drawn at all, since two empty boxes would tell nothing about the
    // sign.
    ASSERT_GT(alone.width(), 5);
    EXPECT_NEAR(afterItsLetters.min.x, alone.min.x, 0.5);
    EXPECT_NEAR(afterItsLetters.width(), alone.width(), 0.5);
}

TEST(MissingFonts, EachIsOneWarningAndItsTextIsKept) {
    // One font is absent from the folder and the other is there but unreadable, so the two ways to
    // fail are tried in one conversion.
    const ScratchFolder fonts;
    fonts.write("broken.shx", "not a font");
    const Pdf pdf = convert(Drawing{}
                                .textStyle("Standard", "isocp.shx")
                                .textStyle("Broken", "broken.shx")
                                .add(text("One", {0, 20}, 5))
                                .add(text("Two", {0, 0}, 5))
                                .add(text("Three", {0, -20}, 5).with({{7, "Broken"}})),
                            {"--font-path", fonts.path()});
    EXPECT_EQ(pdf.page(0).text(), "One Two Three");
    // Looks just right of and above the start of "Three", to show that text in the unreadable font
    // is drawn as well as kept for reading.
    EXPECT_TRUE(pdf.page(0).hasInkAt(model(2, -18), 6));

    std::vector<std::string> lines;
    std::istringstream messages(pdf.messages);
    for (std::string line; std::getline(messages, line);)
        lines.push_back(line);
    // The matcher takes exactly these two lines in this order. "One" and "Two" share a style, so a
    // warning for each text instead of each font would make a third line.
    EXPECT_THAT(lines, ElementsAre(HasSubstr(R"(font "isocp.shx" not found, using "simplex.shx")"),
                                   HasSubstr("broken.shx")));
}

TEST(Shapes, AreStrokesWithoutTextAndNothingWhenTheirFileIsMissing) {
    SKIP_WITHOUT_CORPUS();
    const Entity shape{"SHAPE", Tags{{100, "AcDbShape"}, {40, 10.0}, {2, "MYSHAPE"}} + pointTags(10, {0, 0})};
    const Drawing drawing = Drawing{}.record("STYLE", "", {{70, 1}, {3, "shape.shx"}}).add(shape);

    const Pdf found = convert(drawing, {"--font-path", corpusFile("fonts")});
    EXPECT_FALSE(found.page(0).paths().empty());
    EXPECT_EQ(found.page(0).text(), "");

    const Pdf missing = convert(Drawing(drawing).add(line({0, 0}, {1, 0})));
    EXPECT_EQ(missing.page(0).subpaths().size(), 1U);
    EXPECT_THAT(missing.messages, HasSubstr("shape"));
}

TEST(MultilineText, SeenFromBehindStillRunsAlongTheXAxis) {
    // A paragraph's position and direction are in world coordinates, so a normal pointing away
    // does not flip its x axis as it would for single-line text. It does turn the text's upward
    // side down the page, so the paragraph hangs towards larger y, and its ink lies right of and
    // above the position.
    const Box ink = inkOf(convert(Drawing{}.add(mtext("HH", {0, 0}, 10).with(pointTags(210, {0, 0, -1})))));
    EXPECT_GT(ink.min.x, model(0, 0).x);
    EXPECT_GT(ink.centre().y, model(0, 0).y);
}

TEST(EmbeddedFonts, EveryKindIsValidInAnArchiveFile) {
    const Drawing drawing = Drawing{}
                                .textStyle("Face", "arial.ttf")
                                .add(text("Hidden", {0, 20}, 5))
                                .add(text("Été 平面图", {0, 0}, 5).with({{7, "Face"}}));
    const Pdf pdf = convert(drawing, {"--standard", "pdfa"});
    // Arial has no ideographs, so the second text alone needs more than one font.
    EXPECT_EQ(pdf.objectsWith("/Subtype", "/Type0").size(), 3U);
    EXPECT_TRUE(isValidPdfA(pdf));
}

TEST(VerticalFace, TurnsWideCharactersAndPlacesEachRunAfterTheLast) {
    // A typeface name that begins with @ asks for the vertical form of the face, in which wide
    // characters lie on their side while Latin letters stay upright.
    const Tags typeface{{1001, "ACAD"}, {1000, "@Noto Sans CJK SC"}, {1071, 0}};
    const Pdf pdf = convert(Drawing{}.textStyle("Standard", "", typeface).add(text("一HH一", {0, 0}, 20)));

    // The ideograph is one bar, which lies across the line when it is turned.
    const Box ink = inkOf(pdf);
    const Picture& picture = pdf.page(0).picture();
    // Looks at a strip 20 points wide at each end of the line. An ideograph left unturned would be
    // a flat bar there, far less than 60 points high.
    for (const double x : {ink.min.x + 3, ink.max.x - 3})
        EXPECT_GT(picture.inkBounds(Box{{x - 10, 0}, {x + 10, 800}}).height(), 60);
    // A letter 0.733 em tall then measures the text height of 20, which makes the em about 27.3.
    // Half the line is one ideograph of a full em and one H of 0.728 em, so its centre is expected
    // about 47 units from the start. A run placed over the one before it would pull the centre to
    // the left.
    const double em = 20 / 0.733;
    EXPECT_NEAR(ink.centre().x, model((1 + 0.728) * em, 0).x, 8);
    EXPECT_NEAR(ink.centre().y, model(0, 10).y, 4);
}

TEST_P(SearchableText, AnUnderlineIsSolidAndCountsAmongTheExtents) {
    const Pdf pdf = convert(drawing()
                                .add(text("%%uTITLE", {0, 0}, 10).linetype("Dashed"))
                                .modelPage({.area = PlotArea::Extents, .centred = true}));
    for (const Path& path : pdf.page(0).paths())
        EXPECT_TRUE(path.dashes.empty());
    // The letters account for 10 of this height, so the rest has to come from the underline. If
    // the plotted extents left it out, it would be cut off.
    EXPECT_GT(inkOf(pdf).height(), 11.5 * kPointsPerMillimetre);
}

TEST(SyntheticStyles, AFaceWithoutBoldOrItalicIsThickenedAndSlanted) {
    constexpr int kItalic = 0x1000000;
    constexpr int kBold = 0x2000000;
    // An upright bar shows both effects as width: thickening widens the stroke itself, and a slant
    // moves its top sideways against its foot, by an amount that grows with its height.
    const auto inkOfBar = [](int flags) {
        return inkOf(convert(
            Drawing{}
                .textStyle("Standard", "", {{1001, "ACAD"}, {1000, "DejaVu Math TeX Gyre"}, {1071, flags}})
                .add(text("|", {0, 0}, 50))));
    };
    const Box plain = inkOfBar(0);
    EXPECT_GT(inkOfBar(kBold).width(), plain.width() + 4);
    EXPECT_GT(inkOfBar(kItalic).width(), plain.height() / 4);
}

} // namespace
} // namespace sheetwright::test
