#include "tests/end_to_end/commands/Batches.h"

namespace sheetwright::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Dwg = BatchTest;

TEST_F(Dwg, IsReadThroughItsCommandAndKeepsItsName) {
    // A DXF file behind the first line of a DWG file, which the command takes away.
    const std::string plan = inputs_.write("-my plan.dwg", "AC1032\n" + drawingWithSheets({"A"}).dxf());
    saveSettings(R"(dwg-command = ["sh", "-c", 'tail -n +2 "$0" > "$1"', "{}", "{output}"])");
    ASSERT_EQ(batch({plan, "--attach-source"}).status, 0);
    EXPECT_THAT(pageTexts(output("-my plan.pdf")), ElementsAre("Model", "A"));
    EXPECT_THAT(embeddedNames(output("-my plan.pdf")), ElementsAre("-my plan.dwg"));

    const std::pair<const char*, const char*> failures[] = {
        {R"(["no-such-converter"])", "scripts/install-dwg-reader"},
        {R"(["false"])", "plan.dwg: the DWG converter failed"},
        {R"(["true"])", "plan.dwg: the DWG converter wrote nothing"},
        {R"(["cp", "{}", "{output}"])", "plan.dwg: as DXF:1: "}};
    for (const auto& [command, message] : failures) {
        saveSettings(std::string("dwg-command = ") + command);
        const Outcome outcome = runSheetwright({"convert", plan}, surroundings());
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.errors, HasSubstr(message));
        EXPECT_THAT(outcome.leftovers, testing::IsEmpty());
    }
}

TEST_F(Dwg, TheSampleLooksLikeItsDxfTwin) {
    SKIP_WITHOUT_CORPUS();
    if (runCommand({"sh", "-c", "command -v dwg2dxf"}).status != 0)
        GTEST_SKIP() << "there is no DWG reader; scripts/install-dwg-reader installs one";
    const Pdf fromDwg = convertFile(corpusFile("drawings/all-entities-2018.dwg"));
    const Pdf fromDxf = convertFile(corpusFile("drawings/all-entities-2018.dxf"));
    EXPECT_EQ(fromDwg.pageCount(), fromDxf.pageCount());
    EXPECT_EQ(fromDwg.layers(), fromDxf.layers());
    EXPECT_TRUE(fromDwg.page(0).picture().matches(fromDxf.page(0).picture(), 0.1));
}

} // namespace
} // namespace sheetwright::test
