/*
 * Starts a program with its standard streams tied to files in a scratch folder, and gathers what
 * it left once it has ended. With files instead of pipes, a program that prints a lot cannot block
 * for want of a reader. A process is reaped either by wait() or, after a kill, by the destructor;
 * an id of 0 marks that there is nothing left to reap.
 */
#include "tests/support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <utility>

namespace sheetwright::test {
namespace {

// The pointers lead into the given strings, which must outlive them. The closing null ends the
// list for posix_spawnp.
std::vector<char*> pointersTo(const std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (const std::string& string : strings)
        pointers.push_back(const_cast<char*>(string.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

/// This process's environment, in which the later of two settings of a name wins.
std::vector<std::string> environmentWith(const std::vector<std::string>& changes) {
    std::map<std::string, std::string> byName;
    const auto set = [&](const std::string& entry) { byName[entry.substr(0, entry.find('='))] = entry; };
    for (char** entry = environ; *entry; ++entry)
        set(*entry);
    for (const std::string& change : changes)
        set(change);

    std::vector<std::string> entries;
    for (const auto& [name, entry] : byName)
        entries.push_back(entry);
    return entries;
}

} // namespace

Arguments operator+(Arguments first, const Arguments& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    return out << "status " << outcome.status << "\n" << outcome.output << outcome.errors;
}

Process::Process(const Arguments& command, const Surroundings& surroundings) {
    // The caller's settings come last and win. If they replace TMPDIR, leftovers and
    // temporaryFileCount() still look in the folder made here.
    const std::vector<std::string> environment =
        environmentWith(Arguments{"XDG_CONFIG_HOME=" + folder_.path(), "TMPDIR=" + temporary_.path()} +
                        surroundings.environment);
    // The order matches descriptors 0, 1 and 2, which index this array below. The files must exist
    // first, as they are opened without O_CREAT.
    const std::string streams[] = {folder_.write("input", surroundings.input), folder_.write("output", ""),
                                   folder_.write("errors", "")};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, stream, streams[stream].c_str(), O_RDWR, 0);
    // Returns the error number instead of setting errno. The temporary pointer lists last until
    // the call is over.
    const int error = posix_spawnp(&id_, command.front().c_str(), &actions, nullptr,
                                   pointersTo(command).data(), pointersTo(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot run " + command.front());
}

Process::~Process() {
    // After wait() the id is 0, and kill() with 0 would hit the caller's own process group. For
    // the same reason, send() belongs before wait().
    if (id_ != 0) {
        send(SIGKILL);
        waitpid(id_, nullptr, 0);
    }
}

void Process::send(int signal) const {
    kill(id_, signal);
}

Outcome Process::wait() {
    int status = 0;
    rusage usage{};
    // Clearing the id keeps the destructor from killing or awaiting a process that is already
    // reaped.
    wait4(std::exchange(id_, 0), &status, 0, &usage);
    // Exit code 3 stays 3, while an end by SIGKILL, signal 9, gives 137. Linux reports ru_maxrss
    // in units of 1024 bytes.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), contentOf(folder_ / "output"),
            contentOf(folder_ / "errors"), temporary_.list(), 1024.0 * usage.ru_maxrss};
}

std::size_t Process::temporaryFileCount(std::string_view prefix) const {
    std::error_code error;
    std::size_t count = 0;
    // The program may delete files during the walk, so errors are collected instead of thrown; one
    // while stepping ends the count early.
    for (auto entry = std::filesystem::recursive_directory_iterator(temporary_.path(), error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error))
        count += entry->is_regular_file(error) && entry->path().filename().string().starts_with(prefix);
    return count;
}

Outcome runCommand(const Arguments& command, const Surroundings& surroundings) {
    return Process(command, surroundings).wait();
}

std::string builtProgram(const std::string& name) {
    // Starts from the running test's own executable, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

Outcome runSheetwright(const Arguments& arguments, const Surroundings& surroundings) {
    return runCommand(Arguments{builtProgram()} + arguments, surroundings);
}

} // namespace sheetwright::test
