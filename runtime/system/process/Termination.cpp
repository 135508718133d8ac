#include "runtime/system/process/Termination.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <string_view>

namespace sheetwright {
namespace {

// Everything that a signal handler reaches is lock-free and allocates nothing.
// A forked child holds its parent's entries too, which are not its own to remove or stop.
std::array<std::atomic<const char*>, 64> leftovers;
std::array<std::atomic<pid_t>, 64> leftoverOwners;
std::array<std::atomic<pid_t>, 48> children;
std::atomic<int> cancellableWorkCount;
std::atomic<bool> cancelRequested;

void removeTreeAt(int parent, const char* name) {
    if (::unlinkat(parent, name, 0) == 0)
        return;
    const int folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return;
    alignas(dirent64) char entries[2048];
    for (ssize_t size = 0; (size = ::getdents64(folder, entries, sizeof entries)) > 0;) {
        for (ssize_t offset = 0; offset < size;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries + offset);
            const std::string_view entryName = entry->d_name;
            if (entryName != "." && entryName != "..")
                removeTreeAt(folder, entry->d_name);
            offset += entry->d_reclen;
        }
    }
    ::close(folder);
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

void stopChildren() {
    for (const auto& child : children)
        if (const pid_t number = child; number > 0)
            ::kill(number, SIGKILL);
}

void removeLeftovers() {
    const pid_t self = ::getpid();
    for (std::size_t index = 0; index < leftovers.size(); ++index)
        if (const char* path = leftovers[index]; path && leftoverOwners[index] == self)
            removeTreeAt(AT_FDCWD, path);
}

void onFatalSignal(int number) {
    stopChildren();
    removeLeftovers();
    std::signal(number, SIG_DFL);
    std::raise(number);
}

void onInterrupt(int) {
    if (cancellableWorkCount > 0 && !cancelRequested.exchange(true))
        return;
    stopChildren();
    removeLeftovers();
    constexpr std::string_view kMessage = "sheetwright: error: cancelled\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, kMessage.data(), kMessage.size());
    ::_exit(kCancelledExitStatus);
}

/// Only a handler that may follow a stack overflow takes the alternate stack: leaving from there, a
/// sanitizer's bookkeeping before `_exit` allocates, and deadlocks if the signal came inside malloc.
enum class SignalStack { Thread, Alternate };

void handle(int number, void (*handler)(int), SignalStack stack = SignalStack::Thread) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART | (stack == SignalStack::Alternate ? SA_ONSTACK : 0);
    ::sigaction(number, &action, nullptr);
}

/// False for a signal that is ignored, as under nohup, or that has a handler, such as a sanitizer's.
bool isUnclaimed(int number) {
    struct sigaction action {};
    return ::sigaction(number, nullptr, &action) == 0 && action.sa_handler == SIG_DFL;
}

/// After a stack overflow the handler needs a stack of its own.
void provideSignalStack() {
    static std::array<char, 64 * 1024> memory;
    stack_t stack{};
    if (::sigaltstack(nullptr, &stack) != 0 || !(stack.ss_flags & SS_DISABLE))
        return;
    stack = {.ss_sp = memory.data(), .ss_flags = 0, .ss_size = memory.size()};
    ::sigaltstack(&stack, nullptr);
}

} // namespace

Leftover::Leftover(std::string nativePath) : path_(std::move(nativePath)), owner_(::getpid()) {
    // Until its owner is noted, a handler leaves the path alone.
    for (std::size_t index = 0; index < leftovers.size(); ++index)
        if (const char* free = nullptr; leftovers[index].compare_exchange_strong(free, path_.c_str())) {
            leftoverOwners[index] = owner_;
            break;
        }
}

Leftover::~Leftover() {
    if (owner_ == ::getpid())
        removeTreeAt(AT_FDCWD, path_.c_str());
    release();
}

void Leftover::release() {
    for (std::size_t index = 0; index < leftovers.size(); ++index)
        if (leftovers[index] == path_.c_str()) {
            leftoverOwners[index] = 0;
            leftovers[index] = nullptr;
        }
    owner_ = 0;
}

StoppedWithUs::StoppedWithUs(pid_t child) : child_(child) {
    for (auto& slot : children)
        if (pid_t free = 0; slot.compare_exchange_strong(free, child))
            break;
}

StoppedWithUs::~StoppedWithUs() {
    for (auto& slot : children)
        if (pid_t mine = child_; slot.compare_exchange_strong(mine, 0))
            break;
}

void removeTree(const std::string& nativePath) {
    removeTreeAt(AT_FDCWD, nativePath.c_str());
}

SignalsPostponed::SignalsPostponed() {
    sigset_t all;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &previous_);
}

SignalsPostponed::~SignalsPostponed() {
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

SentSignalsBlocked::SentSignalsBlocked() {
    sigset_t sent;
    ::sigemptyset(&sent);
    for (const int number : {SIGINT, SIGHUP, SIGQUIT, SIGTERM, SIGXCPU})
        ::sigaddset(&sent, number);
    ::pthread_sigmask(SIG_BLOCK, &sent, &previous_);
}

SentSignalsBlocked::~SentSignalsBlocked() {
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

void handleTerminationSignals() {
    provideSignalStack();
    handle(SIGINT, onInterrupt);
    // Past the file size limit a write then fails like any other.
    handle(SIGXFSZ, [](int) {});
    for (const int number :
         {SIGHUP, SIGQUIT, SIGTERM, SIGPIPE, SIGXCPU, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        if (isUnclaimed(number))
            handle(number, onFatalSignal, SignalStack::Alternate);
}

CancellableWork::CancellableWork() {
    ++cancellableWorkCount;
}

CancellableWork::~CancellableWork() {
    --cancellableWorkCount;
}

bool isCancelRequested() {
    return cancelRequested.load(std::memory_order_relaxed);
}

void clearCancelRequest() {
    cancelRequested = false;
}

void prepareForkedChild(pid_t parent) {
    for (auto& child : children)
        child = 0;
    // The parent cancels, and stops its copies itself.
    std::signal(SIGINT, SIG_IGN);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        ::_exit(kCancelledExitStatus);
}

} // namespace sheetwright
