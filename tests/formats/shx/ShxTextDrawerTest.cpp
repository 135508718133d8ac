/*
 * Runs shape definitions and whole texts through the drawer and compares what the pen was told,
 * written as a string. The helper drawn returns the strokes followed by the pen's last position.
 * Where only the choice of a shape matters, the fonts are made of steps, which draw nothing and
 * each move the pen by a different length, so the end position names the shapes used. Guesses
 * about the code page outlive a drawer, so the tests that depend on them reset them first.
 */
#include "formats/shx/ShxTextDrawer.h"

#include "formats/text/CodePageGuess.h"
#include "runtime/system/Diagnostics.h"
#include "tests/formats/shx/ShapeFonts.h"

#include <gmock/gmock.h>

namespace sheetwright::test {
namespace {

/// The strokes, and where the pen ends.
std::string drawn(std::u16string_view text, const FontCacheEntry& font,
                  const FontCacheEntry* bigFont = nullptr, bool vertical = false) {
    ShxTextDrawer drawer(&font, bigFont);
    // With the height equal to the font's own, the scale is 1 and the expected strings are in
    // shape units.
    drawer.setHeight(font.header().above);
    RecordingPen pen;
    DrawShxText(drawer, text, pen, vertical, false);
    return pen.strokes + " @" + pen.shown(drawer.position);
}

/// A shape that tells itself by how far it moves the pen.
ShapeCode step(int length) {
    // Pen up, then a move by (length, 0). The move is a signed byte, so the length can be at most
    // 127.
    return {2, 8, length, 0};
}

TEST(ShapeInterpreter, RunsEachCommand) {
    // A plain vector has its length in the high digit and its direction in the low one, 0 being
    // right and 4 up: 0x34 goes up by 3. In the octant arc 0x92 the top bit means clockwise, 1 is
    // the starting octant and 2 the number of octants. The arc thus runs from 45 to -45 degrees,
    // which puts its centre at (-0.71,-0.71) and its end at (0,-1.41). Dividing by 0, popping an
    // empty stack and calling the absent Z change nothing.
    const std::pair<ShapeCode, std::string> cases[] = {
        {{1, 0x34, 2, 0x40, 1, 0x3C}, "0,0>0,3 4,3>4,0 @4,0"},
        {{0x21, 0x2F, 0x25, 0x2B}, "0,0>2,1 2,1>4,0 4,0>3,2 3,2>2,0 @2,0"},
        {{8, -3, 127}, "0,0>-3,127 @-3,127"},
        {{9, 1, 0, 0, 2, 0, 0, 0x10}, "0,0>1,0 1,0>1,2 1,2>2,2 @2,2"},
        {{3, 2, 0x10, 4, 6, 0x10, 3, 0, 0x10}, "0,0>0.5,0 0.5,0>3.5,0 3.5,0>6.5,0 @6.5,0"},
        {{5, 0x10, 6, 6, 0x14}, "0,0>1,0 0,0>0,1 @0,1"},
        {{10, 1, 0x00}, "(-1,0 0,0 360) @0,0"},
        {{10, 1, 0x92}, "(-0.71,-0.71 0,-1.41 90) @0,-1.41"},
        {{11, 56, 28, 0, 3, 0x12}, "(-1.72,-2.46 0,0 40) @-1.98,0.53"},
        {{12, 2, 0, 127}, "(1,0 0,0 180) @2,0"},
        {{13, 2, 0, -127, 1, 0, 0, 0, 0, 0x10}, "(1,0 2,0 180) 2,0>3,0 3,0>4,0 @4,0"},
        {{2, 12, 2, 0, 60, 1, 12, 0, 0, 60}, "2,0>2,0 @2,0"},
        {{14, 9, 1, 1, 0, 0, 14, 14, 7, 'B', 14, 2, 0x10}, "0,0>1,0 @1,0"},
        {{7, 'B', 7, 'Z', 0x10}, "0,0>0,5 0,5>1,5 @1,5"},
    };
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(drawn(u"A", fontFrom(shapesFile({{'A', code}, {'B', {0x54}}}))), expected);
    // Command 14 runs the next command only in vertical text. Above, it skips that command with
    // all its operands. Vertical text also gets no underline.
    EXPECT_EQ(drawn(u"%%uA", fontFrom(shapesFile({{'A', {14, 0x1C}}})), nullptr, true), "0,0>0,-1 @0,-1");
}

TEST(ShapeInterpreter, BigFontCallsItsOwnPartsAndFitsThemIntoBoxes) {
    const FontCacheEntry normal = fontFrom(shapesFile({{0, {8, 2, 0}}, {1, step(99)}, {2, step(1)}}));
    const FontCacheEntry big = fontFrom(bigFontFile({
        {0, {4, 0, 0, 4}},
        {1, {0x42}},
        {0x82A0, {7, 0, 0, 1, 1, 0, 2, 1, 7, 2, 1, 0x10}},
    }));
    ResetCodePageGuesses(CodePage::Japanese);
    // Height 8 over the big font's 4 gives a scale of 2. Part 1, a diagonal of (4,4), is put at
    // (1,0) in a box 2 wide and 1 high, so it runs from (2,0) to (6,2), and the pen then returns
    // to the origin. The big font lacks part 2, so the normal font's step of 1 is used. A step of
    // 99 would show that part 1 came from the wrong font.
    EXPECT_EQ(drawn(u"あ", normal, &big), "2,0>6,2 1,0>3,0 @3,0");
}

TEST(ShapeInterpreter, ShapeThatCallsItselfEnds) {
    // Empties the list, so that warnings of earlier tests are not counted below.
    takeWarnings();
    // Each level calls itself four times, so the calls would multiply and a limit on depth alone
    // could still take very long: twenty levels make more than 10^12.
    drawn(u"A", fontFrom(shapesFile({{'A', {5, 4, 255, 7, 'A', 7, 'A', 7, 'A', 7, 'A'}}})));
    EXPECT_THAT(takeWarnings(), testing::ElementsAre(testing::HasSubstr("never ends")));
}

TEST(ShxText, LinesRunUnderOverAndThroughIt) {
    const FontCacheEntry font = fontFrom(shapesFile({{0, {10, 5, 0}}, {'A', step(10)}}));
    // The line starts 2 units before its text, at 10 - 2 = 8, and ends with it at 30.
    EXPECT_EQ(drawn(u"A%%uAA%%uA", font), "8,-3>30,-3 @40,0");
    EXPECT_EQ(drawn(u"%%o%%kA", font), "-2,15>10,15 -2,5>10,5 @10,0");
}

TEST(ShxText, FindsEachCharacterOrDrawsNothing) {
    const FontCacheEntry old =
        fontFrom(shapesFile({{'A', step(1)}, {127, step(2)}, {129, step(3)}, {0xC6, step(4)}, {5, step(5)}}));
    const FontCacheEntry unicode =
        fontFrom(unifontFile({{'A', step(1)}, {0xD8, step(3)}, {0xE0, step(6)}, {u'Ж', step(7)}}));
    const FontCacheEntry big =
        fontFrom(bigFontFile({{0xD6D0, step(20)}, {0x9286, step(30)}, {0xA7A8, step(40)}}));
    struct Case {
        std::u16string text;
        const FontCacheEntry* font;
        const FontCacheEntry* bigFont;
        int drawingCodePage;
        // The sum of the steps taken. 0 means that no shape was found.
        int advance;
    };
    // The codes depend on the font. A shapes font is searched by code page, so Ж is 0xC6 in 1251,
    // while a unifont is searched by Unicode, so א does not find 0xE0, its code in 1255. The
    // normal font goes before the big one: Ж gives 7 and not 40. 中 is 0xD6D0 in 936 but 0x9286 in
    // 932.
    const Case cases[] = {
        {u"%%d", &old, nullptr, 1252, 2},
        {u"%%c", &old, nullptr, 1252, 3},
        {u"%%c", &unicode, nullptr, 1252, 3},
        {u"%%5%%", &old, nullptr, 1252, 5},
        {u"\\U+0041", &old, nullptr, 1252, 1},
        {u"Ж", &old, nullptr, 1251, 4},
        {u"א", &unicode, nullptr, 1255, 0},
        {u"Ł", &unicode, &big, 1252, 0},
        {u"Ж", &unicode, &big, 936, 7},
        {u"中", &old, &big, 936, 20},
        {u"中", &old, &big, 932, 30},
        {u"\\M+0D6D0", &old, &big, 1252, 20},
        {u"\u00D6\u00D0", &old, &big, 1252, 20},
        {u"Ａ", &old, &big, 1252, 1},
    };
    for (const Case& each : cases) {
        ResetCodePageGuesses(CodePage{each.drawingCodePage});
        EXPECT_EQ(drawn(each.text, *each.font, each.bigFont), " @" + std::to_string(each.advance) + ",0")
            << "case " << &each - cases;
    }
}

TEST(ShxText, LaterCharactersVoteOnTheCodePage) {
    // Both DOS and Windows codes of the first letter are there, but only Windows ones of the second.
    const FontCacheEntry font = fontFrom(shapesFile({{0x86, step(1)}, {0xC6, step(10)}, {0xDF, step(20)}}));
    ResetCodePageGuesses(CodePage::Ansi);
    // Я settles it for both letters: 0xC6 and 0xDF give 10 + 20 = 30. Alone, Ж takes its DOS code
    // 0x86 and moves by 1.
    EXPECT_EQ(drawn(u"ЖЯ", font), " @30,0");
    // Without this, the guess made for the first text could decide the second.
    ResetCodePageGuesses(CodePage::Ansi);
    EXPECT_EQ(drawn(u"Ж", font), " @1,0");
}

} // namespace
} // namespace sheetwright::test
