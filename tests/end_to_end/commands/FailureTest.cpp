/*
 * Checks what a failed or interrupted run leaves: one error line, the right exit status and no new
 * or changed file. The first tests run a table of bad command lines and a malformed settings file.
 * The last two interrupt conversions of large drawings with SIGINT at growing delays, so that the
 * signal lands in different stages of the work. All of them share expectOneErrorLine, which also
 * demands that standard output stays empty.
 */
#include "tests/support/Convert.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

namespace sheetwright::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace std::chrono_literals;

// The pattern has to match the whole of the error text, so a warning before the error or a second
// line after it fails the check as well.
void expectOneErrorLine(const Outcome& outcome, int status, const std::string& words) {
    EXPECT_EQ(outcome.status, status) << outcome;
    EXPECT_THAT(outcome.errors, testing::MatchesRegex("sheetwright: error: [^\n]*\n"));
    EXPECT_THAT(outcome.errors, HasSubstr(words));
    EXPECT_THAT(outcome.output, IsEmpty());
    EXPECT_THAT(outcome.leftovers, IsEmpty());
}

/// Converts folder/plan.dxf again and again, each time with Ctrl-C a little later, until the signal comes
/// after the PDF is written. Every cancelled run must say only that and leave nothing behind. Gives how many
/// runs were cancelled.
int cancelAtLaterAndLaterMoments(const ScratchFolder& folder, const ScratchFolder& temporary,
                                 const Arguments& options = {}) {
    // The caller's folder must hold plan.dxf and nothing else, because a second entry is taken
    // below as the sign that the PDF was written.
    Arguments arguments = {builtProgram(), "convert", folder / "plan.dxf", "-o", folder / "plan.pdf"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    int cancelled = 0;
    // The delay grows by half and 5 ms each time, in whole milliseconds: 0, 5, 12, 23, 39. Early
    // moments are tried closely and late ones are still reached in few runs.
    for (auto delay = 0ms;; delay = delay * 3 / 2 + 5ms) {
        Process process(arguments, {.environment = {"TMPDIR=" + temporary.path()}});
        // The first entry in the temporary folder shows that the program is at work, so the delay
        // counts from there and not from the start of the process. After 1000 tries the signal is
        // sent anyway.
        for (int wait = 0; wait < 1000 && temporary.list().empty(); ++wait)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(delay);
        process.send(SIGINT);
        const Outcome outcome = process.wait();

        EXPECT_THAT(temporary.list(), IsEmpty());
        // The signal came too late to prevent the PDF, so this run is not held to the outcome of a
        // cancelled one. Its temporary folder has still been checked.
        if (folder.list().size() > 1)
            return cancelled;
        // 130 is 128 plus 2, the number of SIGINT, as shells report it.
        expectOneErrorLine(outcome, 130, "cancelled");
        // Without this bound the loop would never end if no PDF ever appeared.
        if (++cancelled == 30) {
            ADD_FAILURE() << "still cancelled after 30 tries";
            return cancelled;
        }
    }
}

} // namespace

TEST(Failure, GivesOneLineItsStatusAndNoNewFile) {
    const ScratchFolder folder;
    // The names in this drawing, "Model" and "Sheet", come back in the error messages expected
    // below.
    const std::string dxf = Drawing{}.add(circle({0, 0}, 5)).layout("Sheet", {circle({50, 50}, 5)}).dxf();
    const std::string plan = folder.write("plan.dxf", dxf);
    // Eight lines that stop inside a table, hence the expected "bad.dxf:8".
    const std::string bad = folder.write("bad.dxf", "0\nSECTION\n2\nTABLES\n0\nLAYER\n2\nWall\n");
    const std::string empty = folder.write("empty", "");
    // An output that already exists, which a failed conversion must not replace or empty.
    const std::string old = folder.write("old.pdf", "old");

    // Status 2 goes with a command line that is wrong in itself, such as the unknown --colour;
    // status 1 with trouble met in the work, such as a missing drawing.
    const struct {
        Arguments arguments;
        int status;
        std::string words;
    } cases[] = {
        {{"convert", folder / "missing.dxf"}, 1, "missing.dxf: No such file"},
        {{"convert", folder.path()}, 1, "is a folder"},
        {{"convert", bad, "-o", old}, 1, "bad.dxf:8: the file is cut short"},
        {{"convert", plan, "--layout", "Nope", "-o", old},
         1,
         R"("Nope" to convert; the drawing has "Model", "Sheet")"},
        {{"convert", plan, "--layer", "Nope"}, 1, R"(no layer "Nope"; it has "0")"},
        {{"convert", plan, "--layer-set", "Nope"}, 1, "choose from in-use"},
        {{"convert", plan, "--no-model", "--layout", "Sheet", "--layout", "model"},
         2,
         "--no-model cannot be combined with --layout Model"},
        {{"convert", plan, "--layer", "0", "--layer-set", "all"},
         2,
         "--layer cannot be combined with --layer-set"},
        {{"batch", plan, "-o", folder.path(), "--combine", folder / "all.pdf"},
         2,
         "-o cannot be combined with"},
        {{"convert", plan, "-o", folder / "nowhere/plan.pdf"}, 1, "nowhere/plan.pdf: No such file"},
        {{"convert", plan, "-o", "/dev/full"}, 1, "/dev/full: No space"},
        {{"convert", plan, "-o", plan}, 1, "is the drawing itself"},
        {{"convert", plan, "--open-password-file", empty}, 1, "expected a password"},
        {{}, 2, "say what to do"},
        {{"convert"}, 2, "DRAWING"},
        {{"convert", plan, "--colour"}, 2, "unknown option --colour"},
        {{"convert", plan, "--layotu", "Model"}, 2, "unknown option --layotu; did you mean --layout?"},
        {{"convrt", plan}, 2, "unknown command convrt; did you mean convert?"},
        {{"help", "bach"}, 2, "unknown command bach; did you mean batch?"},
        {{"convert", plan, plan}, 2, "one too many"},
        {{"console"}, 2, "DRAWING is required"},
        {{"convert", "-", "--ask"}, 2, "standard input holds the drawing"},
        {{"convert", plan, "-o", "-", "--view"}, 2, "-o - writes the PDF to standard output"},
        {{"batch", plan, "-o", "-"}, 2, "a batch writes files"},
        {{"convert", plan, "--standard", "pdfx"}, 2, "choose from pdfa, pdfe"},
        {{"convert", plan, "--standard", "pdfa", "--attach-source"}, 2, "--attach-source"},
        {{"convert", plan, "--deny", "print,copy"}, 2, "--permissions-password-file"},
        {{"settings", "view=perhaps"}, 2, "true or false"},
    };
    for (const auto& [arguments, status, words] : cases) {
        // Names the case in any failure, since all cases share the same checks.
        SCOPED_TRACE(words);
        expectOneErrorLine(runSheetwright(arguments), status, words);
        EXPECT_THAT(folder.list(), ElementsAre("bad.dxf", "empty", "old.pdf", "plan.dxf"));
    }
    // The listing above shows only names, so the contents are compared too: one case aims the
    // output at the drawing itself, and others at old.pdf.
    EXPECT_EQ(contentOf(plan), dxf);
    EXPECT_EQ(contentOf(old), "old");
}

TEST(Failure, AMalformedSettingsFileIsNamedWithItsLine) {
    const ScratchFolder folder;
    folder.write("sheetwright/settings.toml", "quiet = true\nlayer = [\"A\" \"B\"]\n");
    expectOneErrorLine(
        runSheetwright({"convert", "plan.dxf"}, {.environment = {"XDG_CONFIG_HOME=" + folder.path()}}), 1,
        "settings.toml:2: ");
}

TEST(Failure, CtrlCAtAnyMomentLeavesNothingBehind) {
    const ScratchFolder folder;
    const ScratchFolder temporary;
    // The drawing is made large so that its conversion lasts long enough to be interrupted. Circle
    // 250, for example, lies at (-50, 0.5).
    std::ofstream file(folder / "plan.dxf");
    // It warns as soon as it is drawn, which a cancelled conversion need not tell.
    Drawing{}.add({"3DSOLID", {}}).write(file, 50'000, [](int i) {
        return circle({i % 200 - 100.0, i / 500.0}, 1);
    });
    // Closing flushes the rest of the drawing to disk; the program would otherwise read a file
    // that is cut short.
    file.close();

    // Later and later, through reading, drawing and saving, until the signal comes too late.
    EXPECT_GT(cancelAtLaterAndLaterMoments(folder, temporary), 0);
    // The last run was not cancelled, so its PDF must be there, whole, and the only addition.
    EXPECT_THAT(folder.list(), ElementsAre("plan.dxf", "plan.pdf"));
    EXPECT_TRUE(Pdf(folder / "plan.pdf").isSound());
}

TEST(Failure, CtrlCWhileAPlotIsPreparedIsACancel) {
    const ScratchFolder folder;
    const ScratchFolder temporary;
    std::ofstream file(folder / "plan.dxf");
    // Its layers make the plot take long to prepare, with many copies between markers.
    Drawing{}.layer("A").write(file, 100'000, [](int i) {
        return circle({i % 200 - 100.0, i / 500.0}, 1).on("A");
    });
    file.close();

    // At least one run must be cancelled. If the first one finished before its signal, the helper
    // would return 0 without having checked any cancel.
    EXPECT_GT(cancelAtLaterAndLaterMoments(folder, temporary, {"--method", "plot"}), 0);
}

} // namespace sheetwright::test
