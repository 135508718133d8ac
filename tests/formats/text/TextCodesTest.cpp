/*
 * Checks text codes in both directions: decoded to Unicode, and rewritten as codes of multiline
 * text. Each call of decoded starts with a fresh TextCodeState, so nothing carries over between
 * cases.
 */
#include "formats/text/TextCodes.h"

#include "formats/text/CodePageGuess.h"
#include "runtime/system/Text.h"
#include "tests/formats/shx/ShapeFonts.h"

#include <gtest/gtest.h>

namespace sheetwright::test {
namespace {

std::string decoded(std::string_view text, bool raw = false, const FontCacheEntry* bigFont = nullptr) {
    TextCodeState state;
    return toUtf8(DecodeText(state, fromUtf8(text), raw, bigFont));
}

std::string asMText(std::string_view text) {
    std::u16string contents;
    ConvertTextCodesToMText(contents, fromUtf8(text));
    return toUtf8(contents);
}

TEST(TextCodes, DecodeToUnicode) {
    EXPECT_EQ(decoded(R"(45%%d %%C10 \U+00B1%%p)"), "45° Ø10 ±±");
    // A character number takes three digits, so %%065 gives A and the 1 after it is plain text.
    EXPECT_EQ(decoded(R"(%%0651 100%%% %%)"), "A1 100% ");
    EXPECT_EQ(decoded(R"(\M+182A0\m+5D6D0)"), "あ中");
    EXPECT_EQ(decoded(R"(\U+00G1 \M+682A0 \U+00)"), R"(\U+00G1 \M+682A0 \U+00)");
    EXPECT_EQ(decoded(R"(%%d\U+00B0)", true), "%%d°");

    const FontCacheEntry big = fontFrom(bigFontFile({{0xD6D0, {0x10}}}));
    // The two Latin characters are the bytes D6 D0, a code that the big font holds. D6 with x is
    // no such code, so that Ö stays.
    ResetCodePageGuesses(CodePage::SimplifiedChinese);
    EXPECT_EQ(decoded("ÖÐÖx", false, &big), "中Öx");

    TextCodeState state;
    EXPECT_EQ(DecodeText(state, u"%%Ua%%u%%k", false, nullptr), u"a");
    // Underline was switched twice and its bit is still set, so this is not the on or off state.
    EXPECT_EQ(state.lineSwitches, kUnderline | kStrikeThrough);
}

TEST(TextCodes, AreRewrittenForMultilineText) {
    EXPECT_EQ(asMText("50%%uOFF%%u %%kx%%o"), R"(50\LOFF\l \Kx\O)");
    EXPECT_EQ(asMText(R"(a\b{c}%%123%%176)"), R"(a\\b\{c\}\{°)");
    EXPECT_EQ(asMText(R"(\M+182A0\U+0416 %%D%%p%%x!)"), R"(\M+182A0\U+0416 %%d\U+00B1!)");
    // The percent sign before %%d is written as \U+0025, as a plain one would run into the code.
    EXPECT_EQ(asMText("10% 100%%% %%%%%d"), R"(10% 100% \U+0025%%d)");
    EXPECT_EQ(asMText("a%b𠀋"), "a%b𠀋");
}

} // namespace
} // namespace sheetwright::test
