#include "tests/end_to_end/commands/Batches.h"
#include "tests/support/Process.h"

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace sheetwright::test {
namespace {

bool isZombie(int process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/stat");
    std::string number, name, state;
    status >> number >> name >> state;
    return state == "Z";
}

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
        {R"(["cp", "{}", "{output}"])", "plan.dwg: as DXF: a group code is expected"}};
    for (const auto& [command, message] : failures) {
        saveSettings(std::string("dwg-command = ") + command);
        const Outcome outcome = runSheetwright({"convert", plan}, surroundings());
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.errors, HasSubstr(message));
        EXPECT_THAT(outcome.leftovers, testing::IsEmpty());
    }
}

TEST_F(Dwg, TheConverterIsHeldToItsLimits) {
    const std::string plan = inputs_.write("plan.dwg", "AC1032\n");
    // A converter that holds more and more: a shell keeps what a command prints it.
    saveSettings(R"(dwg-command = ["sh", "-c", 'x=$(head -c 2000000000 /dev/zero | tr "\\0" a); exit 3']
dwg-memory-limit = "64")");
    Outcome outcome = runSheetwright({"convert", plan}, surroundings());
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors,
                HasSubstr("took too much memory and was stopped; the setting dwg-memory-limit"));

    // It is told its processor time too, which bounds it should the program itself be killed. The limit is
    // set just after the start, so the converter asks for it a moment later.
    saveSettings(R"(dwg-command = ["sh", "-c", 'sleep 0.5; echo $(ulimit -t); exit 3']
dwg-time-limit = "10")");
    outcome = runSheetwright({"convert", plan}, surroundings());
    EXPECT_THAT(outcome.errors, HasSubstr("ended with status 3: 15"));

    saveSettings(R"(dwg-command = ["sleep", "100"]
dwg-time-limit = "1")");
    outcome = runSheetwright({"convert", plan}, surroundings());
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, HasSubstr("took too long and was stopped; the setting dwg-time-limit"));

    saveSettings(R"(dwg-time-limit = "soon")");
    EXPECT_EQ(runSheetwright({"convert", plan}, surroundings()).status, 2);
}

TEST_F(Dwg, TheConverterEndsWithTheProgram) {
    const std::string plan = inputs_.write("plan.dwg", "AC1032\n");
    const std::string started = inputs_ / "converter";
    saveSettings(
        R"(dwg-command = ["sh", "-c", 'echo $$ > "$0.part" && mv "$0.part" "$0" && exec sleep 100', ")" +
        started + "\"]");
    for (const int signal : {SIGTERM, SIGINT}) {
        std::filesystem::remove(started);
        Process process({builtProgram(), "convert", plan}, surroundings());
        for (int wait = 0; wait < 5000 && !std::filesystem::exists(started); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const int converter = std::stoi(contentOf(started));
        process.send(signal);
        process.wait();
        // Only the signalled process, not its group, was told; the converter must still be gone.
        bool isGone = false;
        for (int wait = 0; wait < 2000 && !isGone; ++wait) {
            isGone = ::kill(converter, 0) != 0 || isZombie(converter);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(isGone) << "signal " << signal;
        if (!isGone)
            ::kill(converter, SIGKILL);
    }
}

TEST_F(Dwg, AFolderThatAKillLeavesIsRemovedByALaterRun) {
    // The converter keeps the program busy, with its temporary folder made, while the test needs it.
    const std::string plan = inputs_.write("plan.dwg", "AC1032\n");
    // A killed program cannot stop its converter, which then ends by itself.
    saveSettings(R"(dwg-command = ["sleep", "10"])");
    const ScratchFolder temporary;
    Surroundings surroundings = this->surroundings();
    surroundings.environment.push_back("TMPDIR=" + temporary.path());
    const auto busyBeside = [&](const std::vector<std::string>& others) {
        auto process = std::make_unique<Process>(Arguments{builtProgram(), "convert", plan}, surroundings);
        const auto hasOwnFolder = [&] {
            return std::ranges::any_of(temporary.list(), [&](const std::string& name) {
                return std::ranges::find(others, name) == others.end() &&
                       std::filesystem::exists(temporary / name + "/owner.lock");
            });
        };
        for (int wait = 0; wait < 5000 && !hasOwnFolder(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return process;
    };

    auto killed = busyBeside({});
    killed->send(SIGKILL);
    killed->wait();
    const std::vector<std::string> left = temporary.list();
    ASSERT_EQ(left.size(), 1U);

    // A later run removes the folder of the killed one, and leaves that of a living one alone.
    auto living = busyBeside(left);
    std::vector<std::string> kept = temporary.list();
    std::erase(kept, left.front());
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(
        runSheetwright({"convert", inputs_.write("plan.dxf", drawingWithSheets({}).dxf())}, surroundings)
            .status,
        0);
    EXPECT_EQ(temporary.list(), kept);
    living->send(SIGKILL);
    living->wait();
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
