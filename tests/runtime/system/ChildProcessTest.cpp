/*
 * Runs ordinary command-line programs to check how runProgram reports their end and that arguments
 * reach them unchanged.
 */
#include "runtime/system/process/ChildProcess.h"

#include <gtest/gtest.h>

namespace sheetwright::test {

using namespace std::chrono_literals;
using Outcome = ProcessResult::Outcome;

TEST(ChildProcess, TellsHowAProgramEnded) {
    EXPECT_TRUE(runProgram({"true"}, {1min}).succeeded());
    EXPECT_EQ(runProgram({"no-such-program"}, {1min}).outcome, Outcome::NotStarted);
    EXPECT_EQ(runProgram({"sleep", "100"}, {20ms}).outcome, Outcome::TimedOut);
    // Only the error output is quoted; "first" went to standard output.
    EXPECT_EQ(runProgram({"sh", "-c", "echo first; echo why >&2; exit 3"}, {1min}).message,
              "\"sh\" ended with status 3: why");
}

TEST(ChildProcess, AnArgumentIsNeverInterpreted) {
    const std::string name = "a {} $(false); 'b'";
    // The name contains "{}" itself, which must not be filled in again.
    EXPECT_EQ(withArgument({"--file={}", "{}"}, name), (CommandLine{"--file=" + name, name}));
    EXPECT_TRUE(runProgram({"test", name, "=", name}, {1min}).succeeded());
}

} // namespace sheetwright::test
