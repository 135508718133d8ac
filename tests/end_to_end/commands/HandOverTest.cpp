/*
 * Checks that mail and review pass the finished PDF to the command set for them, and that the
 * example client converts a drawing. Each hand-over test runs once per subcommand, with harmless
 * programs such as cp and touch as the command, whose traces in the folder show whether and how
 * they were called.
 */
#include "tests/support/Convert.h"

#include <gmock/gmock.h>

namespace sheetwright::test {
namespace {

using testing::HasSubstr;

class HandOver : public testing::TestWithParam<std::string> {
protected:
    /// Runs the subcommand from inside the folder, with its own command saved as `command`.
    Outcome run(const std::string& command, const Arguments& options) {
        // The parameter is both the subcommand and the start of its key, as in "mail-command".
        // Each call replaces the command saved before.
        folder.write("sheetwright/settings.toml", GetParam() + "-command = " + command);
        // The working folder is changed so that relative names, such as received.pdf, end up in
        // the scratch folder.
        const Arguments inFolder{"env", "-C", folder.path(), builtProgram(), GetParam(), "plan.dxf"};
        return runCommand(inFolder + options, {.environment = {"XDG_CONFIG_HOME=" + folder.path()}});
    }

    // Must stay above plan, whose initializer writes into it; members are initialized in the order
    // of their declaration.
    const ScratchFolder folder;
    const std::string plan = folder.write("plan.dxf", Drawing{}.add(circle({0, 0}, 5)).dxf());
};

} // namespace

TEST_P(HandOver, GivesTheCommandThePathAsItIs) {
    // A shell would split or expand this name, and a second replacement would alter its braces.
    // The form with "=" keeps the leading dash from being read as an option.
    const std::string name = R"(-r "a b" 'c' $(d) {} \e.pdf)";
    const Outcome outcome = run(R"(["cp", "{}", "received.pdf"])", {"--output=" + name});
    EXPECT_EQ(outcome.status, 0) << outcome;
    EXPECT_EQ(outcome.output, folder / name + "\n");
    EXPECT_EQ(contentOf(folder / "received.pdf"), contentOf(folder / name));
}

TEST_P(HandOver, HappensOnlyAfterSuccess) {
    // Writing to /dev/full fails for lack of space, so a file named "ran" would show that the
    // command was started regardless.
    EXPECT_EQ(run(R"(["touch", "ran"])", {"-o", "/dev/full"}).status, 1);
    EXPECT_THAT(folder.list(), testing::ElementsAre("plan.dxf", "sheetwright"));
}

TEST_P(HandOver, FailsWhenItsCommandDoes) {
    // A command that fails, one that cannot be started and an empty one.
    for (const char* command : {R"(["false"])", R"(["no-such-program"])", "[]"}) {
        const Outcome outcome = run(command, {});
        EXPECT_EQ(outcome.status, 1) << command;
        EXPECT_THAT(outcome.errors, HasSubstr("sheetwright: error: ")) << command;
    }
}

INSTANTIATE_TEST_SUITE_P(, HandOver, testing::Values("mail", "review"),
                         [](const auto& info) { return info.param; });

TEST(ExampleClient, ConvertsThroughAutomation) {
    const ScratchFolder folder;
    const std::string plan = folder.write("plan.dxf", Drawing{}.layout("Sheet", {circle({50, 50}, 5)}).dxf());
    const Outcome outcome = runCommand({builtProgram("create-pdf"), plan, folder / "plan.pdf"});
    ASSERT_EQ(outcome.status, 0) << outcome;
    // One page for the model and one for the sheet.
    EXPECT_EQ(Pdf(folder / "plan.pdf").pageCount(), 2);
}

} // namespace sheetwright::test
