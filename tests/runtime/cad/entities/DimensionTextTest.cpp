/*
 * Checks the text that a dimension shows, from a measured number to the finished string. A case
 * starts from default style variables, overrides a few by group code, and compares the result as
 * UTF-8. Lengths, angles and typed text are checked apart, so the last test passes its measurement
 * in as a ready string.
 */
#include "runtime/cad/entities/annotation/DimensionText.h"

#include "runtime/cad/database/tables/AcDbDimStyleTableRecord.h"
#include "runtime/cad/geometry/Angles.h"
#include "runtime/system/Text.h"

#include <gtest/gtest.h>

namespace sheetwright::test {
namespace {

// Groups that aren't listed keep their defaults, so a case names just what it depends on.
AcDbDimVariables styleWith(std::initializer_list<std::pair<int, Resbuf::Value>> groups) {
    AcDbDimVariables style;
    for (const auto& [code, value] : groups)
        style.setGroup(code, value);
    return style;
}

// Unscoped, so that the names convert to the int codes that styleWith takes.
enum Group {
    kPost = 3,
    kRound = 45,
    kPlus = 47,
    kMinus = 48,
    kTolerance = 71,
    kZeros = 78,
    kFactor = 144,
    kAngleDigits = 179,
    kDigits = 271,
    kAngleUnit = 275,
    kUnit = 277,
    kSeparator = 278
};

TEST(DimensionText, WritesLengthsInTheStylesUnits) {
    // In the "~15 mm" case the factor comes before the rounding: 1.26 * 10 = 12.6, and the nearest
    // multiple of 5 is 15. Rounding first would give 0. The case of 23.999 has to carry: it rounds
    // to 24 inches, which is written as 2' and not as 1'-12".
    const std::tuple<double, AcDbDimVariables, std::string> cases[] = {
        {12.5, {}, "12.5000"},
        {0.5, styleWith({{kZeros, 12.0}, {kSeparator, double{','}}}), ",5"},
        {100, styleWith({{kZeros, 8.0}}), "100"},
        {1.26, styleWith({{kFactor, 10.0}, {kRound, 5.0}, {kDigits, 0.0}, {kPost, u"~<> mm"}}), "~15 mm"},
        {27.5, styleWith({{kUnit, 4.0}}), "2'-3 1/2\""},
        {23.999, styleWith({{kUnit, 4.0}}), "2'"},
        {6, styleWith({{kUnit, 3.0}, {kZeros, 1.0}, {kDigits, 1.0}}), "0'-6.0\""},
        {0.74, styleWith({{kUnit, 5.0}, {kDigits, 2.0}}), "3/4"},
        {5, styleWith({{kZeros, 8.0}, {kTolerance, 1.0}, {kPlus, 0.1}, {kMinus, 0.1}}), "5±0.1"},
    };
    for (const auto& [length, style, expected] : cases)
        EXPECT_EQ(toUtf8(lengthText(length, style)), expected);
}

TEST(DimensionText, WritesAngles) {
    // Without decimals 29.9999 rounds up to 30. Below, 0.51 of a degree is 30.6 minutes, hence
    // 30'36".
    EXPECT_EQ(toUtf8(angleText(toRadians(29.9999), {})), "30°");
    EXPECT_EQ(toUtf8(angleText(toRadians(30.51), styleWith({{kAngleUnit, 1.0}, {kAngleDigits, 4.0}}))),
              "30°30'36\"");
}

TEST(DimensionText, TypedTextReplacesOrSurroundsTheMeasurement) {
    // Empty text stands for the measurement, but a single space hides it.
    for (const auto& [typed, expected] :
         {std::pair{u"", u"5"}, {u"2x <> max", u"2x 5 max"}, {u"varies", u"varies"}, {u" ", u""}})
        EXPECT_EQ(toUtf8(withUserText(typed, u"5")), toUtf8(expected));
}

} // namespace

} // namespace sheetwright::test
