#include "tests/end_to_end/commands/Batches.h"

#include <fmt/core.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <thread>

namespace sheetwright::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

Entity link(const std::string& target, const std::string& subLocation = {}) {
    return circle({0, 0}, 10).linkedTo(target, subLocation);
}

/// The processes that it has forked and that still run.
std::vector<int> childrenOf(int process) {
    std::ifstream list(fmt::format("/proc/{}/task/{}/children", process, process));
    std::vector<int> children;
    for (int child = 0; list >> child;)
        children.push_back(child);
    return children;
}

/// Those of its children that convert drawings ahead of their turn: each holds its file of records open. The
/// others list the files of the batch before any is converted.
std::vector<int> convertingChildrenOf(int process) {
    const auto holdsRecordsOfConversion = [](int child) {
        std::error_code error;
        for (const auto& held : std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", child), error))
            if (std::filesystem::read_symlink(held.path(), error).filename().string().starts_with("ahead"))
                return true;
        return false;
    };
    std::vector<int> children = childrenOf(process);
    std::erase_if(children, [&](int child) { return !holdsRecordsOfConversion(child); });
    return children;
}

/// Where a batch puts its outputs: files of their own in a folder, or one combined file in it.
enum class Into { Folder, OneFile };

Arguments placeIn(const ScratchFolder& folder, Into into) {
    return into == Into::Folder ? Arguments{"-o", folder.path()} : Arguments{"--combine", folder / "all.pdf"};
}

class BatchJobs : public BatchTest {
protected:
    struct Run {
        Outcome outcome;
        std::map<std::string, std::string> files;
    };

    /// Into a folder of its own, with the time taken left out of the last line.
    Run run(const std::string& jobs, const Arguments& options = {}, Into into = Into::Folder) const {
        const ScratchFolder folder;
        Surroundings fixedDate = surroundings();
        fixedDate.environment.push_back("SOURCE_DATE_EPOCH=1700000000");
        Run run{runSheetwright(
            Arguments{"batch", "--jobs", jobs} + placeIn(folder, into) + options + drawings_, fixedDate)};
        EXPECT_THAT(run.outcome.leftovers, IsEmpty());
        for (const std::string& name : folder.list())
            run.files[name] = contentOf(folder / name);
        run.outcome.output = std::regex_replace(run.outcome.output, std::regex(folder.path()), "OUT");
        run.outcome.errors = std::regex_replace(run.outcome.errors, std::regex(R"(, \d+\.\d s\n$)"), "\n");
        return run;
    }

    /// Links both ways and to drawings that come later, two drawings whose outputs would have one name, a
    /// warning and a failure, among enough drawings to keep several processes busy.
    Arguments drawings_ = [this] {
        Arguments inputs{write("a/plan.dxf", drawingWithSheets({"A"}).addAll(
                                                 {link("../b/plan.dxf", ",B"), link("../index.dxf")}))};
        for (int number = 0; number < 8; ++number)
            inputs.push_back(write(fmt::format("{}.dxf", number),
                                   drawingWithSheets({}).add(link(fmt::format("{}.dxf", number + 1)))));
        inputs.push_back(write("b/plan.dxf", drawingWithSheets({"B"}).add(link("../a/plan.dxf", ",A"))));
        inputs.push_back(
            write("index.dxf", drawingWithSheets({}).addAll({link("a/plan.dxf", ",A"), link("b/plan.dxf")})));
        inputs.push_back(write("warned.dxf", Drawing{}.add({"3DSOLID", {}}).add(line({0, 0}, {10, 10}))));
        inputs.push_back(inputs_ / "missing.dxf");
        return inputs;
    }();
};

TEST_F(BatchJobs, GiveTheSameFilesAndMessagesWhateverTheirNumber) {
    const Run alone = run("1");
    EXPECT_EQ(alone.outcome.status, 1) << alone.outcome;
    EXPECT_THAT(alone.files, SizeIs(12));
    EXPECT_THAT(alone.outcome.errors, HasSubstr("12 converted, 1 failed, 12 warnings\n"));
    for (const char* jobs : {"4", "16"}) {
        const Run shared = run(jobs);
        EXPECT_EQ(shared.outcome.status, alone.outcome.status);
        EXPECT_EQ(shared.outcome.output, alone.outcome.output);
        EXPECT_EQ(shared.outcome.errors, alone.outcome.errors);
        EXPECT_TRUE(shared.files == alone.files) << jobs << " jobs";
    }
}

// The files are listed side by side before any is converted. What one that cannot be read is refused with,
// and what a listing warns of, must come where a listing of one file after another puts it.
TEST_F(BatchJobs, ListTheFilesInTheirOrderWhateverTheirNumber) {
    for (int number = 0; number < 8; ++number)
        write(fmt::format("listed/{}.dxf", number), drawingWithSheets({fmt::format("S{}", number)}));
    inputs_.write("listed/3-damaged.dxf", "garbage\n");
    inputs_.write("listed/5-loose-header.dxf",
                  "  9\n$ACADVER\n  1\nAC1015\n  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n");
    std::filesystem::create_directories(inputs_ / "empty");
    drawings_ = {inputs_ / "listed", inputs_ / "empty", inputs_ / "missing.dxf"};

    const Run alone = run("1");
    EXPECT_THAT(alone.outcome.errors,
                testing::ContainsRegex("^sheetwright: warning: the file starts with header variables outside "
                                       "a section.*3-damaged.dxf:1: .*the folder holds no drawing"
                                       ".*missing.dxf: No such file"));
    EXPECT_THAT(alone.files, SizeIs(9));
    const Run shared = run("4");
    EXPECT_EQ(shared.outcome.status, alone.outcome.status);
    EXPECT_EQ(shared.outcome.output, alone.outcome.output);
    EXPECT_EQ(shared.outcome.errors, alone.outcome.errors);
    EXPECT_TRUE(shared.files == alone.files);
}

// The outputs of a/plan.dxf, b/plan.dxf and c/plan.dxf are "plan-Model", "plan-Model 2" and "plan-Model 3"
// in the collection. A copy that converts c/plan.dxf before b/plan.dxf is taken over sees the second name
// free, and its sheet links to its model by that name; it must not be kept.
TEST_F(BatchJobs, GiveTheSameCombinedFileWhateverTheirNumber) {
    drawings_.push_back(write("c/plan.dxf", drawingWithSheets({}).layout("C", {link("", ",Model")})));
    const Arguments perLayout{"--per-layout"};
    const Run alone = run("1", perLayout, Into::OneFile);
    EXPECT_EQ(alone.outcome.status, 1) << alone.outcome;
    ASSERT_THAT(alone.files, SizeIs(1));
    EXPECT_THAT(alone.outcome.errors, HasSubstr("13 converted, 1 failed, 13 warnings\n"));
    const Pdf combined(ScratchFolder().write("all.pdf", alone.files.at("all.pdf")));
    EXPECT_THAT(embeddedNames(combined), testing::Contains("plan-Model 3"));
    for (const char* jobs : {"4", "16"}) {
        const Run shared = run(jobs, perLayout, Into::OneFile);
        EXPECT_EQ(shared.outcome.status, alone.outcome.status);
        EXPECT_EQ(shared.outcome.output, alone.outcome.output);
        EXPECT_EQ(shared.outcome.errors, alone.outcome.errors);
        EXPECT_TRUE(shared.files == alone.files) << jobs << " jobs";
    }
}

// A plot writes files of its own that it reads back at once, before the output is handed over.
TEST_F(BatchJobs, GiveTheSameFilesOnThePlotRoute) {
    const Arguments plotted{"--method", "plot"};
    const Run alone = run("1", plotted);
    EXPECT_THAT(alone.outcome.errors, HasSubstr("12 converted, 1 failed"));
    const Run shared = run("4", plotted);
    EXPECT_EQ(shared.outcome.errors, alone.outcome.errors);
    EXPECT_TRUE(shared.files == alone.files);
}

TEST_F(BatchJobs, ADrawingWhoseProcessDiesIsConvertedAgain) {
    constexpr std::size_t kCount = 200;
    for (std::size_t number = 0; number < kCount; ++number)
        write(fmt::format("many/{}.dxf", number),
              drawingWithSheets({"A"}).add(link(fmt::format("{}.dxf", number + 1))));
    for (const Into into : {Into::Folder, Into::OneFile}) {
        const ScratchFolder folder;
        Process process(Arguments{builtProgram(), "batch", inputs_ / "many", "--jobs", "4"} +
                            placeIn(folder, into),
                        surroundings());
        std::vector<int> children;
        for (int wait = 0; wait < 60'000 && children.empty(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            children = convertingChildrenOf(process.id());
        }
        for (const int child : children)
            ::kill(child, SIGKILL);

        const Outcome outcome = process.wait();
        EXPECT_EQ(outcome.status, 0) << outcome;
        EXPECT_THAT(outcome.errors, HasSubstr("was ended by signal 9, so it was converted again"));
        EXPECT_THAT(outcome.leftovers, IsEmpty());
        std::vector<Pdf> outputs;
        if (into == Into::Folder) {
            for (const std::string& name : folder.list()) {
                EXPECT_THAT(outcome.output, HasSubstr(folder / name));
                outputs.emplace_back(folder / name);
            }
        } else {
            const Pdf combined(folder / "all.pdf");
            for (const std::string& name : embeddedNames(combined))
                outputs.push_back(embeddedPdf(combined, name));
        }
        ASSERT_THAT(outputs, SizeIs(kCount));
        for (const Pdf& output : outputs)
            EXPECT_EQ(output.pageCount(), 2);
    }
}

} // namespace
} // namespace sheetwright::test
