#include "runtime/folium/writer/OperatorBuffer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sheetwright::test {

namespace {

using folium::floatToFixed;
using folium::Matrix;
using folium::OperatorBuffer;

template <class Write>
std::string written(Write write) {
    OperatorBuffer out;
    write(out);
    return std::string(out.text());
}

} // namespace

// Each number in the fewest characters that keep its decimals, rounded half away from zero.
TEST(OperatorBuffer, WritesNumbersInTheFewestCharacters) {
    const std::pair<double, const char*> fixedNumbers[] = {{0, "0 "},
                                                           {1, "1 "},
                                                           {-1, "-1 "},
                                                           {0.5, ".5 "},
                                                           {-0.25, "-.25 "},
                                                           {0.00002, ".00002 "},
                                                           {1.10001, "1.10001 "},
                                                           {32767.99999, "32767.99998 "},
                                                           {100.5, "100.5 "},
                                                           {-0.000004, "0 "},
                                                           {-0.00002, "-.00002 "},
                                                           {-1234.5, "-1234.5 "},
                                                           {0.125, ".125 "}};
    for (const auto& [value, text] : fixedNumbers)
        EXPECT_EQ(written([&](OperatorBuffer& out) { out.fixed(floatToFixed(value)); }), text) << value;

    const std::pair<double, const char*> components[] = {{0, "0 "},        {1, "1 "},          {0.5, ".5 "},
                                                         {0.005, ".005 "}, {0.1234, ".1234 "}, {0.12, ".12 "},
                                                         {1.5, "1.5 "}};
    for (const auto& [value, text] : components)
        EXPECT_EQ(written([&](OperatorBuffer& out) { out.component(floatToFixed(value)); }), text) << value;

    // Halves of the last decimal, which a double holds exactly, go away from zero.
    EXPECT_EQ(written([](OperatorBuffer& out) {
                  out.matrix({0.70710678118, -0.5, 0, 1, 0.0625, -0.0625});
              }),
              ".70710678 -.5 0 1 .063 -.063 ");
    EXPECT_EQ(written([](OperatorBuffer& out) {
                  out.matrix({1, 0, 0, 1, 3e9, -3e9});
              }),
              "1 0 0 1 2000000000 -2000000000 ");
}

// Coordinates of every length, up to the largest that a path can hold, as a general formatting writes them:
// three decimals at most, with neither the zeros that trail them nor a zero before the point.
TEST(OperatorBuffer, WritesEachCoordinateInTheFewestCharacters) {
    const auto fewest = [](std::int32_t thousandths) {
        char text[32];
        std::string number(
            text,
            std::to_chars(text, text + sizeof text, thousandths / 1000.0, std::chars_format::fixed, 3).ptr);
        number.erase(number.find_last_not_of('0') + 1);
        if (number.back() == '.')
            number.pop_back();
        if (const std::size_t point = number.find("0."); point == 0 || (point == 1 && number[0] == '-'))
            number.erase(point, 1);
        return number + ' ';
    };
    // The fixed number nearest to the thousandths, which rounds back to them.
    const auto fixedOf = [](std::int32_t thousandths) {
        return static_cast<folium::Fixed>(
            (std::int64_t{thousandths} * 65536 + (thousandths < 0 ? -500 : 500)) / 1000);
    };
    std::vector<folium::PathWord> words;
    std::string expected;
    const auto add = [&](std::int32_t thousandths) {
        words.insert(words.end(), {folium::kMoveTo, fixedOf(thousandths), fixedOf(-thousandths)});
        expected += fewest(thousandths) + fewest(-thousandths) + "m\n";
    };
    // Every decimal with up to three digits before the point, with four, and with the most.
    for (const auto& [first, last] : {std::pair{0, 120'000}, {999'000, 1'002'000}, {32'760'000, 32'767'999}})
        for (std::int32_t thousandths = first; thousandths <= last; ++thousandths)
            add(thousandths);

    const std::string text = written([&](OperatorBuffer& out) { out.path(words); });
    const auto [wrong, _] = std::ranges::mismatch(text, expected);
    const auto at = static_cast<std::size_t>(wrong - text.begin());
    EXPECT_EQ(text.size(), expected.size());
    EXPECT_EQ(text.substr(at, 24), expected.substr(at, 24))
        << "after " << text.substr(at - std::min<std::size_t>(at, 24), 24);
}

} // namespace sheetwright::test
