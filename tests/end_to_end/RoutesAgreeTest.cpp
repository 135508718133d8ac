// The vector route and the plot route draw a page each in its own way, so each is a check on the other.

#include "tests/support/Convert.h"

#include <filesystem>

namespace sheetwright::test {
namespace {

/// The share of the ink that may lie more than a pixel from like ink on the other page.
constexpr double kTolerance = 0.01;

/// Along a page's longer side.
constexpr double kPixels = 900;

void expectSameInk(const Pdf& vector, const Pdf& plotted) {
    ASSERT_EQ(vector.pageCount(), plotted.pageCount());
    for (int index = 0; index < vector.pageCount(); ++index) {
        const Box paper = vector.page(index).mediaBox();
        const int dotsPerInch =
            static_cast<int>(std::ceil(72 * kPixels / std::max(paper.width(), paper.height())));
        EXPECT_TRUE(vector.page(index)
                        .picture(dotsPerInch)
                        .matches(plotted.page(index).picture(dotsPerInch), kTolerance))
            << "page " << index;
    }
}

class RoutesAgree : public testing::TestWithParam<std::string> {};

TEST_P(RoutesAgree, OnTheInk) {
    expectSameInk(convertFile(GetParam(), {"--method", "vector"}),
                  convertFile(GetParam(), {"--method", "plot"}));
}

std::string nameOfDrawing(const testing::TestParamInfo<std::string>& drawing) {
    std::string name = std::filesystem::path(drawing.param).stem();
    std::ranges::replace_if(
        name, [](unsigned char character) { return !std::isalnum(character); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Corpus, RoutesAgree, testing::ValuesIn(corpusDrawings()), nameOfDrawing);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RoutesAgree);

} // namespace
} // namespace sheetwright::test
