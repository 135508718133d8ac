/*
 * Tests conversions that go through a filter library, here the sample one built beside the
 * program. The fixture saves settings that name the library and ask for a 3-D model, and tests
 * that need other settings save theirs over these before the next run. The tests cover DWF input
 * in batches, the choice between a 3-D and a drawn model page, and a library that does not load.
 */
#include "tests/end_to_end/commands/Batches.h"

namespace sheetwright::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FilterLibrary : public BatchTest {
protected:
    // GoogleTest makes a new fixture for each test, so every test starts from these settings.
    // Single quotes make the path a literal TOML string, in which backslashes stay as they are.
    FilterLibrary() {
        saveSettings("model-3d = true\nfilter-library = '" + builtProgram("sample-filter.so") + "'");
    }

    /// Whether the model's page is a 3-D annotation in place of the drawing.
    bool convertsTo3D(const std::string& name, const Arguments& options = {}) {
        const Outcome outcome = runSheetwright(
            Arguments{"convert", write(name, drawingWithSheets({"A"})), "-o", outputs_ / "out.pdf"} + options,
            surroundings());
        messages_ = outcome.errors;
        const Pdf pdf = output("out.pdf");
        const bool is3D = pdf.objectsWith("/Subtype", "/3D").size() == 1;
        // A 3-D page has no text of its own, while the sheet is drawn as usual in both cases. The
        // page size checked next, A3 across, must not depend on the choice either.
        EXPECT_THAT(pageTexts(pdf), ElementsAre(is3D ? "" : "Model", "A"));
        EXPECT_THAT(pdf.page(0).mediaBox().max, IsAt(Point{1190.55, 841.89}));
        return is3D;
    }

    // The error output of the latest convertsTo3D call only, so it has to be read before the next
    // call.
    std::string messages_;
};

TEST_F(FilterLibrary, ConvertsTheDwfFilesOfABatch) {
    const std::string good = inputs_.write("good.DWF", "A\nB\nC\n");
    // "b" finds sheet B whatever its case, and Z finds nothing, which is no failure as long as
    // another name matches. Z alone, below, is one.
    ASSERT_EQ(batch({good, "--layout", "b", "--layout", "C", "--layout", "Z"}).status, 0);
    EXPECT_EQ(output("good.pdf").pageCount(), 2);
    EXPECT_EQ(batch({good, "--layout", "Z"}).status, 1);

    const Outcome outcome = batch(
        {inputs_.write("mixed.dwf", "Broken\nA\nB\n"), "--per-layout", "--combine", outputs_ / "all.pdf"});
    // One refused sheet fails the run, yet the others still reach the combined file.
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, HasSubstr("mixed.dwf: the sample filter refuses"));
    EXPECT_THAT(outputs_.list(), ElementsAre("all.pdf", "good.pdf"));
    EXPECT_THAT(embeddedNames(output("all.pdf")), ElementsAre("mixed-A", "mixed-B"));
}

TEST_F(FilterLibrary, WritesTheModelIn3DWhereThatIsPossible) {
    EXPECT_TRUE(convertsTo3D("plain.dxf"));
    EXPECT_EQ(contentOf(inputs_ / "plain.dxf.flags"), "0");
    EXPECT_TRUE(convertsTo3D("e.dxf", {"--standard", "pdfe"}));
    EXPECT_EQ(contentOf(inputs_ / "e.dxf.flags"), "40000");
    ASSERT_EQ(batch({inputs_ / "plain.dxf"}).status, 0);
    EXPECT_EQ(output("plain.pdf").objectsWith("/Subtype", "/3D").size(), 1U);

    EXPECT_FALSE(convertsTo3D("a.dxf", {"--standard", "pdfa"}));
    EXPECT_FALSE(convertsTo3D("Broken.dxf"));
    EXPECT_THAT(messages_, HasSubstr("the model is drawn in 2-D: the sample filter refuses"));
    // The same drawing became 3-D above, so only the missing library can account for the change.
    saveSettings("model-3d = true");
    EXPECT_FALSE(convertsTo3D("plain.dxf"));
    EXPECT_THAT(messages_, HasSubstr("no filter library with 3-D"));
}

TEST_F(FilterLibrary, ThatCannotBeLoadedIsAnError) {
    // An empty file is no shared library. Unlike having no library, which only falls back to 2-D,
    // this fails the run.
    saveSettings("filter-library = '" + inputs_.write("empty.so", "") + "'");
    const Outcome outcome = batch({write("plan.dxf", Drawing{})});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, HasSubstr("empty.so: cannot be loaded as a filter library"));
}

} // namespace
} // namespace sheetwright::test
