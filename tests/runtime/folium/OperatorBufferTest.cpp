#include "runtime/folium/writer/OperatorBuffer.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>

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

} // namespace sheetwright::test
