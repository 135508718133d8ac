#include "runtime/system/process/ForkedProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

namespace sheetwright {
namespace {

using Outcome = ProcessResult::Outcome;
using namespace std::chrono_literals;

constexpr auto kTimeToEnd = 1s;
constexpr auto kPollInterval = 1ms;

int runInCopy(const std::function<int()>& work) {
    try {
        return work();
    } catch (...) {
        return 1;
    }
}

} // namespace

ForkedProcess::ForkedProcess(const std::function<int()>& work) {
    const pid_t parent = ::getpid();
    {
        // Between its start and its note, a signal would leave the copy behind.
        const SignalsPostponed postponed;
        id_ = ::fork();
        if (id_ == 0)
            prepareForkedChild(parent);
        else if (id_ > 0)
            stoppedWithUs_ = std::make_unique<StoppedWithUs>(id_);
    }
    // Only now, with the signals that the copy takes let through again.
    if (id_ == 0)
        ::_exit(runInCopy(work));
    if (id_ < 0)
        throw std::system_error(errno, std::generic_category(), "a process could not be made");
    running_ = true;
}

ForkedProcess::ForkedProcess(ForkedProcess&& other) noexcept
    : id_(other.id_), running_(std::exchange(other.running_, false)),
      stoppedWithUs_(std::move(other.stoppedWithUs_)), ending_(std::move(other.ending_)) {}

ForkedProcess::~ForkedProcess() {
    kill();
}

std::optional<ProcessResult> ForkedProcess::ending() {
    if (running_) {
        int status = 0;
        const pid_t ended = ::waitpid(id_, &status, WNOHANG);
        if (ended == 0)
            return std::nullopt;
        running_ = false;
        stoppedWithUs_.reset();
        ending_ =
            ended < 0 ? ProcessResult{Outcome::Failed, "could not be waited for"} : processResultOf(status);
    }
    return ending_;
}

// Asked first, so that it removes what it was writing; told after a while.
void ForkedProcess::kill() {
    if (!running_)
        return;
    ::kill(id_, SIGTERM);
    const auto end = std::chrono::steady_clock::now() + kTimeToEnd;
    while (::waitpid(id_, nullptr, WNOHANG) == 0)
        if (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(kPollInterval);
        } else {
            ::kill(id_, SIGKILL);
            ::waitpid(id_, nullptr, 0);
            break;
        }
    running_ = false;
    stoppedWithUs_.reset();
    ending_ = ProcessResult{Outcome::Cancelled, "was stopped"};
}

} // namespace sheetwright
