#include "app/Runtime.h"
#include "runtime/cad/editor/SystemVariables.h"
#include "runtime/system/Registry.h"
#include "runtime/system/RegistryKeys.h"
#include "runtime/system/files/Path.h"
#include "tests/support/Convert.h"

#include <gmock/gmock.h>

namespace sheetwright::test {
namespace {

TEST(BatchCommand, PutsTheCoverSheetFirstAndLeavesTheHostAsItWas) {
    const ScratchFolder folder;
    const Drawing drawing = Drawing{}.add(text("Cover", {0, 0}, 10)).layout("Back", {circle({50, 50}, 5)});
    folder.write("DocSettings/CombineFiles/enu/CoverSheet.pdf", convert(drawing).bytes());
    const Runtime runtime(
        {.batchInputs = {folder.write("plan.dxf", drawing.dxf())}, .combine = folder / "all.pdf"});
    registry().setText(RegistryRoot::LocalMachine, kPdfProductInstallKey, u"", widePath(folder.path()));

    acedSetVar(u"SDI", 2);
    EXPECT_EQ(runCommandLine(u"PDFBATCH"), CommandOutcome::Failed);
    EXPECT_EQ(runCommandLine(u"PDFBATCHINTERNAL"), CommandOutcome::Succeeded);
    EXPECT_THAT(folder.list(), testing::ElementsAre("DocSettings", "plan.dxf"));

    acedSetVar(u"SDI", 1);
    ASSERT_EQ(runCommandLine(u"PDFBATCH"), CommandOutcome::Succeeded);
    EXPECT_EQ(acedGetVar(u"SDI")->integer(), 1);
    EXPECT_EQ(acDocManagerPtr()->documentCount(), 1U);
    const Pdf combined(folder / "all.pdf");
    EXPECT_EQ(combined.pageCount(), 2);
    EXPECT_EQ(combined.page(0).text(), "Cover");
}

} // namespace
} // namespace sheetwright::test
