/*
 * Checks conversion between code pages and UTF-16, both strictly, where failure gives no result,
 * and leniently, where a substitute steps in.
 */
#include "runtime/system/CodePage.h"

#include <gtest/gtest.h>

namespace sheetwright::test {

TEST(CodePage, ConvertsBothWays) {
    // Some rows are traps: in 932 the second byte of the first character is itself a backslash,
    // and in 1255 and 1258 the combining marks must stay separate characters.
    const struct {
        int page;
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {1252, "\x80 caf\xE9", u"€ café"},
        {1250, "\xA3\xF3", u"Łó"},
        {1251, "\xC4\xEE\xEC", u"Дом"},
        {1255, "\xE1\xCC", u"\u05D1\u05BC"},
        {1258, "a\xEC", u"a\u0301"},
        {874, "\xA1", u"ก"},
        {850, "\x9D", u"Ø"},
        {932, "\x95\x5C\\\xB1", u"表\\ｱ"},
        {936, "\xD6\xD0", u"中"},
        {949, "\xC7\xD1", u"한"},
        {950, "\xA4\xA4", u"中"},
        {1361, "\xD0\x65\\", u"한\\"},
    };
    for (const auto& [page, bytes, text] : cases) {
        EXPECT_EQ(decodeStrictly(bytes, CodePage{page}), text) << page;
        EXPECT_EQ(encodeStrictly(text, CodePage{page}), bytes) << page;
    }
}

TEST(CodePage, NeverTakesALookAlike) {
    EXPECT_FALSE(encodeStrictly(u"Ł", CodePage::Ansi));
    EXPECT_FALSE(encodeStrictly(u"¥", CodePage::Japanese));
    // The lenient form puts a question mark for the missing letter and keeps the rest.
    EXPECT_EQ(encodeText(u"Łé"), "?\xE9");
}

TEST(CodePage, ABrokenPairCostsOnlyItsLeadByte) {
    EXPECT_FALSE(decodeStrictly("\x95", CodePage::Japanese));
    // A space cannot complete the pair, so it survives; the last lead byte has nothing after it.
    EXPECT_EQ(decodeText("\x95 A\x95", CodePage::Japanese), u"\uFFFD A\uFFFD");
}

TEST(CodePage, KnowsTheNamesInDrawings) {
    EXPECT_EQ(codePageFromName("ansi_1251"), CodePage{1251});
    EXPECT_EQ(codePageFromName("DOS850"), CodePage{850});
    EXPECT_EQ(codePageFromName("BIG5"), CodePage::TraditionalChinese);
    EXPECT_EQ(decodeText("\xA3", codePageFromName("ISO8859-2").value()), u"Ł");
    for (const char* unknown : {"", "ANSI_", "ANSI_7", "ANSI_1252x"})
        EXPECT_FALSE(codePageFromName(unknown)) << unknown;
}

} // namespace sheetwright::test
