/*
 * Runs another program and turns its end, or the reason for stopping it, into a ProcessResult.
 * Both public runners go through run, which starts the child, notes it in a StoppedWithUs, bounds
 * its processor time and then polls in waitFor until it ends or has to be stopped. The helpers'
 * messages are bare predicates such as "was cancelled"; run puts the command's name before them,
 * and runProgram adds the last line of output to a failure.
 */
#include "runtime/system/process/ChildProcess.h"

#include "runtime/system/files/FileDescriptor.h"
#include "runtime/system/process/Termination.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <optional>
#include <system_error>
#include <thread>

namespace sheetwright {
namespace {

using Outcome = ProcessResult::Outcome;
using Deadline = std::chrono::steady_clock::time_point;
using namespace std::chrono_literals;

constexpr std::size_t kKeptOutputSize = 64 * 1024;
constexpr rlim_t kSpareProcessorSeconds = 5;

/// The child's process id, or nothing with the reason in `errno`.
std::optional<pid_t> start(CommandLine command, int output, bool readsInput) {
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!readsInput)
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error instead of setting errno. It is stored last, since the
    // clean-up before it may change errno.
    errno = error;
    return error == 0 ? std::optional(child) : std::nullopt;
}

/// The memory that the child holds, in bytes. Its address space is no measure: a runtime may reserve many
/// times what it uses.
std::uint64_t residentSize(pid_t child) {
    std::ifstream statistics(fmt::format("/proc/{}/statm", child));
    std::uint64_t pages = 0;
    std::uint64_t residentPages = 0;
    // The second number in statm is the resident size in pages. If the file cannot be read, both
    // stay 0 and the child counts as within its limit.
    statistics >> pages >> residentPages;
    return residentPages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

// SIGKILL cannot be caught or ignored, and the wait behind it collects the child, which would
// otherwise remain a zombie.
ProcessResult stop(pid_t child, Outcome outcome, std::string message) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return {outcome, std::move(message)};
}

ProcessResult waitFor(pid_t child, const ProcessLimits& limits, Deadline deadline) {
    int status = 0;
    for (std::chrono::microseconds pause = 100us;;
         pause = std::min<std::chrono::microseconds>(pause * 2, 5ms)) {
        // Asked before the limits, so that a child that has already ended is reported by its
        // status and not as timed out. The pause between rounds doubles from 100 µs up to 5 ms, so
        // short programs are noticed quickly and long ones cost little polling.
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child)
            return processResultOf(status);
        if (ended < 0)
            return {Outcome::Failed, "could not be waited for"};
        if (isCancelRequested())
            return stop(child, Outcome::Cancelled, "was cancelled");
        if (std::chrono::steady_clock::now() > deadline)
            return stop(child, Outcome::TimedOut, "took too long and was stopped");
        if (limits.memoryBytes > 0 && residentSize(child) > limits.memoryBytes)
            return stop(child, Outcome::OutOfMemory, "took too much memory and was stopped");
        std::this_thread::sleep_for(pause);
    }
}

// Its processor time is bounded a little beyond the clock's limit, so that the child stops even when we are
// killed before we can stop it.
void limitProcessorTime(pid_t child, const ProcessLimits& limits) {
    if (limits.time != std::chrono::milliseconds::max()) {
        // A limit of 1500 ms rounds up to 2 s and becomes 7 with the spare. At 7 s of processor
        // time the kernel sends SIGXCPU, at the hard limit of 8 SIGKILL.
        const auto seconds = static_cast<rlim_t>(
            std::chrono::ceil<std::chrono::seconds>(limits.time).count() + kSpareProcessorSeconds);
        const rlimit processor{seconds, seconds + 1};
        ::prlimit(child, RLIMIT_CPU, &processor, nullptr);
    }
}

ProcessResult run(const CommandLine& command, int output, bool readsInput, const ProcessLimits& limits) {
    if (command.empty())
        return {Outcome::NotStarted, "the command is empty"};
    // Adding the largest duration to the present would overflow, so "no limit" becomes the last
    // time point there is.
    const Deadline deadline = limits.time == std::chrono::milliseconds::max()
                                  ? Deadline::max()
                                  : std::chrono::steady_clock::now() + limits.time;
    std::optional<pid_t> child;
    // Declared outside the block so that it lasts through waitFor, while signals are held back
    // only for the start.
    std::optional<StoppedWithUs> stoppedWithUs;
    {
        // Between its start and its note, a signal would leave the child behind.
        const SignalsPostponed postponed;
        child = start(command, output, readsInput);
        if (child)
            stoppedWithUs.emplace(*child);
    }
    if (child)
        limitProcessorTime(*child, limits);
    ProcessResult result =
        child ? waitFor(*child, limits, deadline)
              : ProcessResult{Outcome::NotStarted,
                              "could not be started: " + std::generic_category().message(errno)};
    if (!result.succeeded())
        result.message = fmt::format("\"{}\" {}", command.front(), result.message);
    return result;
}

std::string lastLine(std::string text) {
    // For blank text the search gives npos, and npos + 1 is 0, so everything is erased. The same
    // sum keeps a single line whole below; "a\nb\r\n" gives "b".
    text.erase(text.find_last_not_of(" \r\n") + 1);
    return text.substr(text.rfind('\n') + 1);
}

} // namespace

ProcessResult processResultOf(int status) {
    // An exit status has meaning only for a child that ended by itself, so the signal is asked
    // about first.
    if (WIFSIGNALED(status))
        return {Outcome::Failed, fmt::format("was ended by signal {}", WTERMSIG(status))};
    if (WEXITSTATUS(status) != 0)
        return {Outcome::Failed, fmt::format("ended with status {}", WEXITSTATUS(status))};
    return {};
}

ProcessResult runProgram(const CommandLine& command, ProcessLimits limits) {
    // Unlike a pipe, a file in memory never makes the child wait for us.
    const FileDescriptor output(::memfd_create("child output", MFD_CLOEXEC));
    ProcessResult result = run(command, output ? output.number() : STDERR_FILENO, false, limits);
    // A child stopped for a limit or a cancel already has its reason; only a plain failure is
    // explained by what the child printed.
    if (result.outcome == Outcome::Failed)
        if (const std::string line = lastLine(output.readFromStart(kKeptOutputSize)); !line.empty())
            result.message += ": " + line;
    return result;
}

ProcessResult runInteractiveProgram(const CommandLine& command) {
    // The child reads our standard input and has no time limit, but a cancel still stops it. Its
    // standard output goes to our standard error, which keeps it out of our own output.
    return run(command, STDERR_FILENO, true, {std::chrono::milliseconds::max()});
}

CommandLine withArgument(CommandLine command, std::string_view value, std::string_view placeholder) {
    // The search goes on behind the inserted value, so a placeholder inside the value is not
    // replaced again: "%1" with the value "a%1" gives "a%1". The placeholder must not be empty,
    // since an empty one is found without end.
    for (std::string& argument : command)
        for (auto at = argument.find(placeholder); at != std::string::npos;
             at = argument.find(placeholder, at + value.size()))
            argument.replace(at, placeholder.size(), value);
    return command;
}

} // namespace sheetwright
