// Running other programs. A command is a list of arguments and never passes through a shell. A child's
// output never reaches our standard output, which carries only the paths of the files written.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

/// The program, sought on the PATH, and its arguments.
using CommandLine = std::vector<std::string>;

struct ProcessResult {
    enum class Outcome { Succeeded, NotStarted, Failed, TimedOut, OutOfMemory, Cancelled };

    bool succeeded() const { return outcome == Outcome::Succeeded; }

    Outcome outcome = Outcome::Succeeded;
    /// What went wrong, in one line that starts with the program's name.
    std::string message;
};

/// What a tool may take: time on the clock, and memory that it holds when that is not 0.
struct ProcessLimits {
    std::chrono::milliseconds time;
    std::uint64_t memoryBytes = 0;
};

/// Runs a tool that needs no terminal, and stops it past its limits, when the user cancels or when a
/// signal ends this process. What it prints is kept back; after a failure its last line is part of the
/// message.
ProcessResult runProgram(const CommandLine& command, ProcessLimits limits);

/// How a child did that ended with the status that `waitpid` gave.
ProcessResult processResultOf(int status);

/// Runs a program that may talk to the user, for as long as it takes.
ProcessResult runInteractiveProgram(const CommandLine& command);

/// The command with each `placeholder` inside an argument replaced.
CommandLine withArgument(CommandLine command, std::string_view value, std::string_view placeholder = "{}");

} // namespace sheetwright
