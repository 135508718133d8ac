// Small drawings in which bounded things multiply. The budget is lowered, so that its end comes quickly.
#include "app/Runtime.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/WorkBudget.h"
#include "tests/support/Convert.h"
#include "tests/support/Hostile.h"

#include <gmock/gmock.h>

namespace sheetwright::test {
namespace {

// Serves twice: as the ceiling that messagesOfConversion sets for the work of a conversion, and,
// times ten, as the bound on the size of the PDF in bytes.
constexpr double kBudget = 100'000;
constexpr const char* kTooMuchWork = "asks for too much work";

struct EndlessCase {
    std::string name;
    Drawing drawing;
    std::string warning;
};

// Pairs each drawing with a part of the warning it must give. The drawings are small as files; it
// is nesting, repetition or a fine pattern that makes their work large. Some cases expect the
// general message of the budget, others the message of a narrower limit, such as the one on cells
// or dashes, so a change in which limit is reached first shows here.
std::vector<EndlessCase> endlessCases() {
    const Entity stroke = line({0, 0}, {1, 1});
    const Entity link = stroke.with({{1001, "PE_URL"}, {1000, "https://example.org"}});
    const Entity fineHatch = patternHatch(square(200), 0.2, {0.1, -0.1});
    // 32767 is the largest signed 16-bit number. As columns (70) and rows (71) it makes 32767 x
    // 32767 = 1,073,676,289 cells from a single insert, set 0.01 apart.
    const Tags largestArray{{70, 32767}, {71, 32767}, {44, 0.01}, {45, 0.01}};
    // The cells of "Array" hold the block "Empty", so nothing is ever drawn from them. The case
    // "array of arrays" therefore ends only if passing through empty cells counts as work too.
    const Drawing arrays = Drawing{}
                               .block("Cell", {stroke})
                               .block("Empty", {})
                               .block("Array", {insert("Empty").with(largestArray)});
    const Entity wavy = polyline({{0, 0, 1, 1, 1}, {9, 0, 1, 1, 1}, {18, 0}});

    return {
        {"lines in scaled blocks", tenfoldNest({stroke}, Scales::Distinct), kTooMuchWork},
        {"nothing in scaled blocks", tenfoldNest({}, Scales::Distinct), kTooMuchWork},
        {"links in blocks", tenfoldNest({link}), kTooMuchWork},
        {"texts in blocks", tenfoldNest({mtext(std::string(500, 'x'), {}, 1)}, Scales::Distinct),
         kTooMuchWork},
        {"hatches in blocks", tenfoldNest({fineHatch}, Scales::Distinct), kTooMuchWork},
        {"array", Drawing(arrays).add(insert("Cell").with(largestArray)), "too many cells"},
        {"array of arrays", Drawing(arrays).add(insert("Array").with(largestArray)), kTooMuchWork},
        {"many hatches", Drawing{}.addAll(Entities(100, fineHatch)), "too dense"},
        {"many dashes", Drawing{}.linetype("Fine", {0.2, -0.2}).addAll(Entities(300, wavy.linetype("Fine"))),
         "too many dashes"},
        {"many viewports", Drawing{}.addAll(Entities(300, stroke)).layout("Sheet", Entities(300, viewport())),
         kTooMuchWork},
    };
}

// Converts under the lowered ceiling, which holds until this function returns, and gives back what
// went to stderr. The text is taken before the runtime is destroyed, so messages of its teardown
// are not in it. The outcome is checked with EXPECT, as ASSERT cannot be used in a function that
// returns a value; running out of budget must still count as success.
std::string messagesOfConversion(const std::string& drawing, const ui::Options& options) {
    const ScopedValue lowered(WorkBudget::ceiling, kBudget);
    testing::internal::CaptureStderr();
    const Runtime runtime(options);
    runtime.openDrawing(drawing);
    EXPECT_EQ(runCommandLine(u"PDF"), CommandOutcome::Succeeded);
    return testing::internal::GetCapturedStderr();
}

} // namespace

TEST(EndlessWork, EndsWithAWarningAndASoundFile) {
    const ScratchFolder folder;
    const std::string output = folder / "plan.pdf";
    const ui::Options ways[] = {
        {.output = output}, {.output = output, .noForms = true}, {.output = output, .method = "plot"}};
    for (const auto& [name, drawing, warning] : endlessCases()) {
        const std::string path = folder.write("plan.dxf", drawing.dxf());
        for (const ui::Options& options : ways) {
            // The distance from the start of the array is the index of the way: 0 for the plain
            // one, 1 without forms, 2 for plotting.
            SCOPED_TRACE(name + ", way " + std::to_string(&options - ways));
            EXPECT_THAT(messagesOfConversion(path, options), testing::HasSubstr(warning));
            EXPECT_TRUE(Pdf(output).isSound());
            // 10 x 100,000 allows a million bytes, so a warning alone does not pass if the output
            // has grown without bound.
            EXPECT_LT(contentOf(output).size(), 10 * kBudget);
        }
    }
}

// The nest has no entities of its own, so ink can come only from the circle added to it. Its
// radius is 50, which puts (50, 0) on its line. The messages are dropped here, as only the page
// matters.
TEST(EndlessWork, LeavesThePlainEntitiesOfThePage) {
    const ScratchFolder folder;
    const Drawing drawing = tenfoldNest({}, Scales::Distinct).add(circle({0, 0}, 50));
    messagesOfConversion(folder.write("plan.dxf", drawing.dxf()), {.output = folder / "plan.pdf"});
    EXPECT_TRUE(Pdf(folder / "plan.pdf").page(0).hasInkAt(model(50, 0)));
}

} // namespace sheetwright::test
