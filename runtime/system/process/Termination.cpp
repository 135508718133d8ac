#include "runtime/system/process/Termination.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <string_view>

namespace sheetwright {
namespace {

// Everything that a signal handler reaches is lock-free and allocates nothing.
std::array<std::atomic<const char*>, 64> leftovers;
std::atomic<pid_t> leftoverOwner;
std::array<std::atomic<pid_t>, 16> children;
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
    if (leftoverOwner != ::getpid())
        return;
    for (const auto& leftover : leftovers)
        if (const char* path = leftover)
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
    leftoverOwner = owner_;
    for (auto& leftover : leftovers)
        if (const char* free = nullptr; leftover.compare_exchange_strong(free, path_.c_str()))
            break;
}

Leftover::~Leftover() {
    if (owner_ == ::getpid())
        removeTreeAt(AT_FDCWD, path_.c_str());
    for (auto& leftover : leftovers)
        if (leftover == path_.c_str())
            leftover = nullptr;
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

} // namespace sheetwright
