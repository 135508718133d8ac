/*
 * Checks the conversion between UTF-8 and UTF-16, also for malformed input, and comparison without
 * regard to case.
 */
#include "runtime/system/Text.h"

#include <gtest/gtest.h>

namespace sheetwright::test {

TEST(Text, Utf8OfEveryLengthSurvivesTheRoundTrip) {
    EXPECT_EQ(fromUtf8("a±中𝄞"), u"a±中𝄞");
    EXPECT_EQ(toUtf8(u"a±中𝄞"), "a±中𝄞");
}

TEST(Text, MalformedInputIsReplaced) {
    for (const char* bytes : {"\xC0\x80", "\xE4\xB8", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"}) {
        EXPECT_FALSE(isValidUtf8(bytes));
        EXPECT_EQ(fromUtf8(bytes).front(), kReplacementCharacter);
    }
    EXPECT_EQ(toUtf8(std::u16string{0xD800, u'a'}), "\uFFFDa");
}

TEST(Text, CaseIsIgnoredBeyondAscii) {
    EXPECT_TRUE(equalsIgnoringCase(u"Стены-Ä", u"сТЕНЫ-ä"));
    // Texts that compare equal must hash alike, or a hashed container would miss them.
    EXPECT_EQ(HashIgnoringCase{}(u"Стены"), HashIgnoringCase{}(u"СТЕНЫ"));
    // By plain code units 'w' (0x77) would come after 'W' (0x57).
    EXPECT_LT(compareIgnoringCase(u"wall", u"WALLS"), 0);
}

} // namespace sheetwright::test
