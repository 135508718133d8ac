/*
 * Checks what a connection handle gives while a ui::Server exists, and how it fails when the
 * server or one of its classes is gone. The server is a local object, so its lifetime ends with
 * the test. The job record test takes its dialog and settings from such a handle and then reads
 * the log file that results.
 */
#include "module/platform/ui/ConversionJobRecord.h"
#include "module/platform/ui/WTavenorPlotscribeX.h"
#include "runtime/system/com/ClassTable.h"
#include "runtime/system/files/Path.h"
#include "runtime/ui/Server.h"
#include "tests/support/Files.h"

#include <gmock/gmock.h>

namespace sheetwright::test {
namespace {

const auto kRaisesMissingObject = testing::Throws<ComError>(testing::Property(&ComError::code, E_POINTER));

} // namespace

TEST(ServerConnection, AMissingServerRaisesAndTheNextHandleTriesAgain) {
    // No server exists yet, so the constructor itself raises. The failure must not be remembered,
    // or the handle made below would fail too.
    EXPECT_THAT([] { WTavenorPlotscribeX{}; }, kRaisesMissingObject);

    const ui::Server server;
    EXPECT_EQ(WTavenorPlotscribeX().strings().text(TextId::FootUnit), u"ft");
}

TEST(ServerConnection, HandlesShareTheObjectsAndSettingsOutliveThem) {
    const ui::Server server({.standard = "pdfe"});
    // Holding this reference past the block keeps the old dialog's address in use, so the later
    // dialog cannot turn up at the same address and upset the inequality.
    ComPtr<IDispatch> firstDialog;
    {
        const WTavenorPlotscribeX outer;
        firstDialog = WTavenorPlotscribeX().statusDialog().dispatch();
        EXPECT_EQ(outer.statusDialog().dispatch(), firstDialog);
        EXPECT_EQ(outer.settings().pdfStandard(), PdfStandard::PdfE1);
        outer.settings().put(Setting::PdfStandard, PdfStandard::PdfA1);
    }
    const WTavenorPlotscribeX later;
    EXPECT_NE(later.statusDialog().dispatch(), firstDialog);
    EXPECT_EQ(later.settings().pdfStandard(), PdfStandard::PdfA1);
}

TEST(ServerConnection, AMissingDialogRaisesOnlyWhenItIsUsed) {
    const ui::Server server;
    // The class goes away after the server has started. Making the connection still succeeds, and
    // the error waits for the first call on the dialog.
    unregisterComClass(*CLSIDFromProgID(ui::kStatusDialogClass.progId));
    const WTavenorPlotscribeX connection;
    EXPECT_THAT([&] { connection.statusDialog().close(); }, kRaisesMissingObject);
}

TEST(ServerConnection, ATextIsNotAFormat) {
    // The inserted text is itself a placeholder and must not be expanded again.
    EXPECT_EQ(FillPlaceholder(u"%n %s %s {}", u"%s"), u"%n %s %s {}");
    EXPECT_EQ(FillPlaceholder(u"Converting %s", u"A1"), u"Converting A1");
}

TEST(ConversionJobRecord, IsLoggedOnlyWhenComplete) {
    const ScratchFolder folder;
    const ui::Server server(
        {.openPasswordFile = folder.write("password", "secret\n"), .jobLog = folder / "jobs"});
    const WTavenorPlotscribeX connection;
    const std::u16string output = widePath(folder.write("a.pdf", "12345"));
    ConversionJobRecord record;
    record.setServerObjects(connection.statusDialog(), connection.settings());

    // Three incomplete sends come first: no command info, nothing to report, no output file. The
    // page numbers 1 to 4 tell the calls apart, so pages=4 in a single line shows that the last
    // one alone was logged.
    record.send(0, u".dwg", output, 1);
    record.setCommandInfo({.name = u"Convert"});
    record.send(ConversionJobRecord::kNothingToReport, u".dwg", output, 2);
    record.send(0, u".dwg", u"", 3);
    record.send(0, u".dwg", output, 4);

    EXPECT_THAT(contentOf(folder / "jobs"),
                testing::MatchesRegex("[^ ]+ host=c2014 command=Convert category=Defined "
                                      "source=Plotscribe_Menu status=0 pages=4 bytes=5 milliseconds=0\n"));
}

} // namespace sheetwright::test
