/*
 * Runs the module inside a Runtime and looks at its effect on the host: the menu, toolbar and
 * commands it registers, what is gone after unloading, and how a command fails. Each test makes
 * its Runtime first and then reaches menus, commands and documents through free functions, not
 * through that object. Failing commands must also leave the output folder empty.
 */
#include "module/host/Module.h"

#include "app/Runtime.h"
#include "module/conversion/pages/RouteChoice.h"
#include "module/host/menus/MenuFolder.h"
#include "module/platform/HostAutomation.h"
#include "runtime/cad/editor/AcEdCommandStack.h"
#include "runtime/cad/editor/AcRxDynamicLinker.h"
#include "runtime/cad/editor/SystemVariables.h"
#include "runtime/cad/editor/Workspace.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/Files.h"
#include "runtime/system/process/Library.h"
#include "tests/support/Convert.h"

#include <gmock/gmock.h>

namespace sheetwright::test {

TEST(Module, InstallsItsMenuAndToolbar) {
    const Runtime runtime;
    const MenuGroup* group = hostWorkspace().findMenuGroup(u"TAVENOR_PDF");
    // Stops the test here, as the loop below dereferences the group.
    ASSERT_TRUE(group);
    EXPECT_EQ(hostWorkspace().menuBar().size(), 1u);
    for (const MenuItem& button : group->toolbars.at(0).items) {
        EXPECT_TRUE(acedRegCmds().lookupCmd(button.command));
        // A BMP file begins with the letters BM, so this shows that the button's picture exists
        // below the support path and has content.
        EXPECT_THAT(readFile(joinPath(GetHostSupportPath(), button.largeBitmap)), testing::StartsWith("BM"));
    }
}

TEST(Module, UnloadsWithoutATraceAndLoadsAfresh) {
    const Runtime runtime({.method = "plot"});
    EXPECT_EQ(ConversionMethod, RouteMethod::AlwaysPlot);
    // Taken before the unload, so that the check below has the path that was in use.
    const std::u16string menuFolder = GetUserMenuFolder().value();

    ASSERT_TRUE(acrxDynamicLinker().unloadModule(kModuleFileName));
    EXPECT_FALSE(acedRegCmds().lookupCmd(u"PDF"));
    EXPECT_FALSE(isFolder(menuFolder));

    // With FILEDIA at 0 before the load, the last expression queued by the end of it must set 0
    // again, so the user's setting outlives the loading.
    acedSetVar(u"FILEDIA", 0);
    ASSERT_TRUE(acrxDynamicLinker().loadModule(kModuleFileName));
    // The "plot" given to the first load must not carry over into the second.
    EXPECT_EQ(ConversionMethod, RouteMethod::PerLayout);
    EXPECT_EQ(hostWorkspace().menuBar().size(), 1u);
    EXPECT_EQ(toUtf8(hostWorkspace().queuedExpressions().back()), R"((command "_filedia" "0"))");
}

TEST(Module, OffersNoBatchWhileTheHostHoldsOneDrawingAtATime) {
    const Runtime runtime;
    // The reference is kept over both new documents, so the item has to be updated in place. Its
    // position, the fifth, is confirmed by the command name on the next line.
    const MenuItem& batch = hostWorkspace().findMenuGroup(u"TAVENOR_PDF")->menus.at(0).items.at(4);
    ASSERT_EQ(toUtf8(batch.command), "PDFBATCH");
    acDocManagerPtr()->newDocument();
    EXPECT_TRUE(batch.enabled);

    // The item is read only after another document is made, not straight after the variable
    // changes.
    acedSetVar(u"SDI", 2);
    acDocManagerPtr()->newDocument();
    EXPECT_FALSE(batch.enabled);
}

TEST(Module, ACommandFailsWhenThePdfLibraryIsMissing) {
    const ScratchFolder folder;
    const Runtime runtime({.output = folder / "a.pdf"});
    // Put in place after the runtime has started, so the module loads as usual and the lack shows
    // only when the command runs.
    const ScopedBuiltInLibrary missing(u"TavenorFolium.dll", std::nullopt);

    testing::internal::CaptureStderr();
    EXPECT_EQ(runCommandLine(u"PDF"), CommandOutcome::Failed);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "sheetwright: error: the PDF library does not start\n");
    EXPECT_THAT(folder.list(), testing::IsEmpty());
}

// The command line always opens a drawing; a client of the runtime may start without one.
TEST(Module, AnUntitledDrawingCannotBeAttached) {
    const ScratchFolder folder;
    const Runtime runtime({.output = folder / "a.pdf", .attachSource = true});

    testing::internal::CaptureStderr();
    EXPECT_EQ(runCommandLine(u"PDF"), CommandOutcome::Failed);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("must be saved"));
    EXPECT_THAT(folder.list(), testing::IsEmpty());
}

} // namespace sheetwright::test
