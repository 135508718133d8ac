#include "runtime/folium/writer/OperatorBuffer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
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

// A number of `scaled` units of 10^-decimals as a general formatting writes it: the decimals without the
// zeros that trail them, and no zero before the point.
std::string fewest(std::int64_t scaled, int decimals) {
    std::int64_t unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    const std::int64_t size = scaled < 0 ? -scaled : scaled;
    std::string fraction = std::to_string(size % unit);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    fraction.erase(fraction.find_last_not_of('0') + 1);
    std::string number = scaled < 0 ? "-" : "";
    if (size / unit > 0 || size == 0)
        number += std::to_string(size / unit);
    if (!fraction.empty())
        number += "." + fraction;
    return number + ' ';
}

/// Where the written text first differs from the expected, if it does.
void expectSameText(const std::string& text, const std::string& expected) {
    const auto [wrong, _] = std::ranges::mismatch(text, expected);
    const auto at = static_cast<std::size_t>(wrong - text.begin());
    EXPECT_EQ(text.size(), expected.size());
    EXPECT_EQ(text.substr(at, 24), expected.substr(at, 24))
        << "after " << text.substr(at - std::min<std::size_t>(at, 24), 24);
}

// Coordinates of every length, up to the largest that a path can hold, with three decimals at most.
TEST(OperatorBuffer, WritesEachCoordinateInTheFewestCharacters) {
    // The fixed number nearest to the thousandths, which rounds back to them.
    const auto fixedOf = [](std::int32_t thousandths) {
        return static_cast<folium::Fixed>(
            (std::int64_t{thousandths} * 65536 + (thousandths < 0 ? -500 : 500)) / 1000);
    };
    std::vector<folium::PathWord> words;
    std::string expected;
    // Every decimal with up to three digits before the point, with four, and with the most.
    for (const auto& [first, last] : {std::pair{0, 120'000}, {999'000, 1'002'000}, {32'760'000, 32'767'999}})
        for (std::int32_t thousandths = first; thousandths <= last; ++thousandths) {
            words.insert(words.end(), {folium::kMoveTo, fixedOf(thousandths), fixedOf(-thousandths)});
            expected += fewest(thousandths, 3) + fewest(-thousandths, 3) + "m\n";
        }
    expectSameText(written([&](OperatorBuffer& out) { out.path(words); }), expected);
}

// Fixed numbers with five decimals, colour components with four, and a matrix with eight for its factors and
// three for its offsets, rounded half away from zero.
TEST(OperatorBuffer, WritesEachFixedNumberComponentAndMatrixInTheFewestCharacters) {
    std::string expected;
    const std::string fixedNumbers = written([&](OperatorBuffer& out) {
        for (const auto& [first, last, step] :
             {std::tuple<std::int64_t, std::int64_t, std::int64_t>{-70'000, 70'000, 1},
              {std::numeric_limits<folium::Fixed>::min(), std::numeric_limits<folium::Fixed>::max(), 99'991}})
            for (std::int64_t value = first; value <= last; value += step) {
                out.fixed(static_cast<folium::Fixed>(value));
                expected += fewest((value * 100'000 + 32'768) >> 16, 5);
            }
    });
    expectSameText(fixedNumbers, expected);

    // A colour's components, with four decimals, from below none to above all.
    expected.clear();
    const std::string components = written([&](OperatorBuffer& out) {
        for (std::int64_t value = -70'000; value <= 140'000; ++value) {
            out.component(static_cast<folium::Fixed>(value));
            expected += fewest((value * 10'000 + 32'768) >> 16, 4);
        }
    });
    expectSameText(components, expected);

    // Each also again with other offsets, which reuses the spelling of its factors, and then with one factor
    // changed, which does not.
    expected.clear();
    const std::string matrices = written([&](OperatorBuffer& out) {
        for (int i = -15'000; i <= 15'000; i += 3) {
            const double factor = i / 7'919.0;
            const double offset = i * 1'234.567'89 / 977.0;
            for (const folium::Matrix& m :
                 {folium::Matrix{factor, -factor, factor * 1e-4, 1 / (i + 0.5), offset, -offset * 800},
                  {factor, -factor, factor * 1e-4, 1 / (i + 0.5), -offset, offset},
                  {factor, -factor, factor * 1e-4, -1 / (i + 0.5), -offset, offset}}) {
                out.matrix(m);
                for (const double value : {m.a, m.b, m.c, m.d})
                    expected += fewest(std::llround(value * 1e8), 8);
                expected += fewest(std::llround(m.h * 1e3), 3) + fewest(std::llround(m.v * 1e3), 3);
            }
        }
    });
    expectSameText(matrices, expected);
}

} // namespace sheetwright::test
