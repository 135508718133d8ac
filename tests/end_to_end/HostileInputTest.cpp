/*
 * Gives the converter input meant to exhaust it, to mislead it through names, or to interrupt it
 * while it writes. The first test compares warnings, while the later ones run the built program as
 * a process of its own and look at its status, its messages and the files left behind. Most of
 * those use largeDrawing, whose saving takes long enough to be caught midway. Throughout, the old
 * file or a whole new one must remain, with nothing beside it.
 */
#include "tests/support/Convert.h"
#include "tests/support/Hostile.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <list>
#include <sstream>
#include <thread>

namespace sheetwright::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace std::chrono_literals;

// The bit in group 70 of a block that marks it as an external reference; group 1 then holds the
// path.
constexpr int kExternalBlock = 4;

// Gives the degree + 1 control points that such a curve needs at least, but no knots. Degree 1000
// makes 1001 points, with x running from 0 to 100.
Entity splineOfDegree(int degree) {
    Entity spline{"SPLINE", {{71, degree}}};
    for (int i = 0; i <= degree; ++i)
        spline.tags.insert(spline.tags.end(), {{10, i / 10.0}, {20, i % 7}});
    return spline;
}

/// A drawing in which every name, path and text is this one.
Drawing drawingNaming(const std::string& name) {
    // The same entities go into the model and into the layout, so each name is met on both paths.
    // The image and the underlay reach their files through the handles of the objects defined
    // below.
    const Entities entities{text(name, {0, 0}, 5).with({{7, name}}).on(name),
                            insert(name),
                            circle({0, 0}, 9).with({{1001, "PE_URL"}, {1000, name}}),
                            {"IMAGE", {{11, 1.0}, {22, 1.0}, {340, handleOf("image")}}},
                            {"PDFUNDERLAY", {{340, handleOf("underlay")}}}};
    return Drawing{}
        .variable("$TITLE", {{1, name}})
        .variable("$HYPERLINKBASE", {{1, name}})
        .layer(name)
        .textStyle(name, name, {{4, name}})
        .block(name, {}, {{70, kExternalBlock}, {1, name}})
        .object("IMAGEDEF", "image", {{1, name}})
        .object("PDFDEFINITION", "underlay", {{1, name}, {2, name}})
        .addAll(entities)
        .layout(name, entities, {.area = PlotArea::Layout, .plotStyleTable = name, .device = name});
}

// Lists folders as well as files, relative to the folder. Sorting is needed because the order of a
// directory iteration is unspecified.
std::vector<std::string> filesBelow(const ScratchFolder& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
        files.push_back(entry.path().lexically_relative(folder.path()));
    std::ranges::sort(files);
    return files;
}

/// Whether the process has a file open in the folder, even one that has no name yet.
bool writesInto(const Process& process, const ScratchFolder& folder) {
    // The process may end while its entries are read. With an error code, opening the directory or
    // reading a link then fails quietly, and the answer is false. The slash after the folder's
    // path keeps a neighbour such as "/tmp/ab" from matching "/tmp/a".
    std::error_code gone;
    for (const auto& entry :
         std::filesystem::directory_iterator("/proc/" + std::to_string(process.id()) + "/fd", gone))
        if (std::filesystem::read_symlink(entry, gone).native().starts_with(folder.path() + "/"))
            return true;
    return false;
}

/// Whether the process has ended, leaving it to be waited for.
bool hasEnded(const Process& process) {
    // With WNOHANG, waitid also returns 0 when nothing has ended, and si_pid then stays 0, hence
    // the second condition. WNOWAIT leaves the exit status for the later wait, so the process id
    // cannot pass to another process before the kill.
    siginfo_t info{};
    return ::waitid(P_PID, process.id(), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0;
}

/// Large enough to be compressed on several threads and written in many pieces.
std::string largeDrawing() {
    std::ostringstream file;
    // Every hundredth entity is a text, which makes 120 texts and 11,880 circles. The remainder by
    // 2801 scatters y between -140 and 140 while x grows steadily from -200: entity 1 lies at
    // (-199.9669, 91.7). No random numbers are used, so each call gives the same drawing.
    Drawing{}.textStyle("Face", "arial.ttf").write(file, 12'000, [](int i) {
        const Point place{i * 0.0331 - 200, i * 7919 % 2801 / 10.0 - 140};
        return i % 100 ? circle(place, 1 + i % 13 / 7.0)
                       : text(std::to_string(i), place, 2).with({{7, "Face"}});
    });
    return file.str();
}

} // namespace

TEST(HostileInput, ASmallFileThatAsksForEndlessWorkGetsAWarning) {
    struct EndlessCase {
        Drawing drawing;
        const char* warning;
        Arguments options = {};
    };
    const Tags largestArray{{70, 32767}, {71, 32767}, {44, 0.01}, {45, 0.01}};
    // A dash and a gap take 2e-9 together, and the circle is about 314 long, which would make some
    // 157 thousand million dashes. The drawing is used by both methods, as each has to give up on
    // the dashes.
    const Drawing fineDashes =
        Drawing{}.linetype("Fine", {1e-9, -1e-9}).add(circle({0, 0}, 50).linetype("Fine"));
    const EndlessCase cases[] = {
        {tenfoldNest({line({0, 0}, {1, 1})}), "nested too deeply or too often"},
        {Drawing{}.block("Cell", {line({0, 0}, {1, 1})}).add(insert("Cell").with(largestArray)),
         "too many cells"},
        {Drawing{}.add(patternHatch(square(100), 1e-9)), "hatch pattern too dense"},
        {Drawing{}.add(patternHatch(square(100), 1, {1e-9, -1e-9})), "hatch pattern too dense"},
        {fineDashes, "drawn solid"},
        {fineDashes, "drawn solid", {"--method", "plot"}},
        {Drawing{}.add(splineOfDegree(1000)), "spline with broken data"},
        {Drawing{}.block("X", {}, {{70, kExternalBlock}, {1, "drawing.dxf"}}).add(insert("X")), "circular"},
        {Drawing{}.block("A", {insert("B")}).block("B", {insert("A")}).add(insert("A")), "within itself"},
    };
    for (const auto& [drawing, warning, options] : cases)
        EXPECT_THAT(convert(drawing, options).messages, HasSubstr(warning));
}

TEST(HostileInput, NoNameRunsACommandOrWritesElsewhere) {
    const ScratchFolder folder;
    const std::string trap = folder / "trap";
    const std::string pipe = folder / "pipe";
    // Opening a pipe for reading blocks until someone writes to it, so a conversion that took this
    // name for a file would hang.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    folder.write("precious", "precious");
    folder.write("a/b/plan.pdf", "");

    // Among these are shell syntax, paths that climb out of the folder, a device without end and a
    // terminal escape sequence. If a shell ran one of the touch commands, the file "trap" would
    // appear in the listing below. The explicit std::string is needed because a braced list in a
    // for loop must have elements of one type.
    for (const std::string& name :
         {"$(touch " + trap + ")", "'\"; touch " + trap + " #", "|touch " + trap, trap, pipe,
          std::string("/../../../trap"), std::string("..\\..\\precious"), std::string("/dev/zero"),
          std::string("a PDFMAIL"), std::string("\x1B[2J%n{}")}) {
        SCOPED_TRACE(name);
        const Outcome outcome =
            runSheetwright({"convert", folder.write("a/b/plan.dxf", drawingNaming(name).dxf())});
        // Odd names are no error: the drawing must still convert, with its PDF beside it, as no
        // output is named.
        EXPECT_EQ(outcome.status, 0) << outcome;
        EXPECT_EQ(outcome.output, folder / "a/b/plan.pdf\n");
        // A raw escape character in a message could change the user's terminal.
        EXPECT_THAT(outcome.errors, testing::Not(HasSubstr("\x1B")));
        EXPECT_THAT(outcome.leftovers, IsEmpty());
        EXPECT_THAT(filesBelow(folder),
                    ElementsAre("a", "a/b", "a/b/plan.dxf", "a/b/plan.pdf", "pipe", "precious"));
    }
    // Two folders up from a/b lies this file, which is where one of the names points.
    EXPECT_EQ(contentOf(folder / "precious"), "precious");
}

TEST(HostileInput, AKillWhileSavingLeavesTheOldFileOrTheWholeNewOne) {
    const ScratchFolder folder;
    const std::string drawing = folder.write("plan.dxf", largeDrawing());
    // The delays start once a file is open in the target, so the kill falls at different stages of
    // the saving.
    for (const auto delay : {0us, 200us, 1000us, 5000us}) {
        const ScratchFolder target;
        const std::string output = target.write("plan.pdf", "old");
        Process process({builtProgram(), "convert", drawing, "-o", output});
        // A conversion that is quicker than the look at its files has saved before the kill.
        while (!writesInto(process, target) && !hasEnded(process))
            std::this_thread::sleep_for(50us);
        std::this_thread::sleep_for(delay);
        process.send(SIGKILL);
        process.wait();
        // Both results are allowed, as the kill may come before or after the new file takes the
        // name. A mixture or a cut file is neither "old" nor sound.
        EXPECT_TRUE(contentOf(output) == "old" || Pdf(output).isSound());
    }
}

TEST(HostileInput, AFullDiskIsAnErrorAndLeavesTheOldFile) {
    const ScratchFolder folder;
    const std::string drawing = folder.write("plan.dxf", largeDrawing());
    folder.write("plan.pdf", "old");

    // Beyond the limit on a file's size a write fails as it does on a full disk.
    const Outcome outcome = runCommand(
        {"prlimit", "--fsize=100000", builtProgram(), "convert", drawing, "-o", folder / "plan.pdf"});

    // Passing the limit raises SIGXFSZ, which by default ends a process. Status 1 with a message
    // therefore needs a program that outlives the signal and sees the write itself fail. The PDF
    // has to be larger than 100,000 bytes for this to happen.
    EXPECT_EQ(outcome.status, 1) << outcome;
    EXPECT_THAT(outcome.errors, HasSubstr("plan.pdf: File too large"));
    EXPECT_THAT(outcome.leftovers, IsEmpty());
    EXPECT_THAT(folder.list(), ElementsAre("plan.dxf", "plan.pdf"));
    EXPECT_EQ(contentOf(folder / "plan.pdf"), "old");
}

TEST(HostileInput, SixteenProcessesSideBySideGiveTheBytesThatOneGives) {
    const ScratchFolder folder;
    const ScratchFolder home;
    const std::string drawing = folder.write("plan.dxf", largeDrawing());
    // The fixed time keeps the clock out of the PDF, without which the bytes could differ between
    // runs. Temporary files and settings share one folder, so the processes could also disturb
    // each other there.
    const Surroundings shared{.environment = {"SOURCE_DATE_EPOCH=1700000000", "TMPDIR=" + home.path(),
                                              "XDG_CONFIG_HOME=" + home.path()}};
    const Arguments command{builtProgram(), "convert", drawing, "-o", folder / "plan.pdf"};
    // The run on its own gives the bytes to compare with, so the test stops if it fails.
    ASSERT_EQ(runCommand(command, shared).status, 0);
    const std::string alone = contentOf(folder / "plan.pdf");

    // They even write to one name, so each is read back while others may still be writing.
    std::list<Process> processes;
    // All sixteen are started before the first is waited for. A list builds each process in place
    // and never moves it.
    for (int i = 0; i < 16; ++i)
        processes.emplace_back(command, shared);
    for (Process& process : processes) {
        EXPECT_EQ(process.wait().status, 0);
        // Compared inside EXPECT_TRUE, so that a failure does not print two whole PDF files.
        EXPECT_TRUE(contentOf(folder / "plan.pdf") == alone);
    }
    EXPECT_THAT(folder.list(), ElementsAre("plan.dxf", "plan.pdf"));
    // Neither temporary files nor settings may stay behind in the shared folder.
    EXPECT_THAT(home.list(), IsEmpty());
}

} // namespace sheetwright::test
