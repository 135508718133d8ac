// How the process ends early: Ctrl-C, and the removal of unfinished files whatever the way out.
#pragma once

#include <sys/types.h>

#include <csignal>
#include <string>

namespace sheetwright {

constexpr int kCancelledExitStatus = 130;

/// A file, or a folder with all it holds, that goes when this object does or a signal ends the process.
class Leftover {
public:
    explicit Leftover(std::string nativePath);
    Leftover(const Leftover&) = delete;
    Leftover& operator=(const Leftover&) = delete;
    ~Leftover();

    const std::string& path() const { return path_; }
    /// Keeps the file: it is now another's to put in place or to remove.
    void release();

private:
    std::string path_;
    int owner_; ///< the process id: a forked child must leave its parent's files alone
};

/// A child process that is killed when a signal ends this one, so that no converter runs on without us.
class [[nodiscard]] StoppedWithUs {
public:
    explicit StoppedWithUs(pid_t child);
    StoppedWithUs(const StoppedWithUs&) = delete;
    StoppedWithUs& operator=(const StoppedWithUs&) = delete;
    ~StoppedWithUs();

private:
    pid_t child_;
};

/// Removes a file, or a folder with all it holds.
void removeTree(const std::string& nativePath);

/// Makes signals wait until the scope ends, as they must between making a file and noting it as a `Leftover`.
class [[nodiscard]] SignalsPostponed {
public:
    SignalsPostponed();
    SignalsPostponed(const SignalsPostponed&) = delete;
    SignalsPostponed& operator=(const SignalsPostponed&) = delete;
    ~SignalsPostponed();

private:
    sigset_t previous_{};
};

/// Threads made while one lives leave the signals that others send, such as Ctrl-C, to the thread that made
/// them, which postpones them where it must: a signal that reached another thread would end the process
/// while it was postponed.
class [[nodiscard]] SentSignalsBlocked {
public:
    SentSignalsBlocked();
    SentSignalsBlocked(const SentSignalsBlocked&) = delete;
    SentSignalsBlocked& operator=(const SentSignalsBlocked&) = delete;
    ~SentSignalsBlocked();

private:
    sigset_t previous_{};
};

/// From now on Ctrl-C says so in one line and ends the process with `kCancelledExitStatus`.
void handleTerminationSignals();

/// While one of these lives, the first Ctrl-C is only noted, so that the work can stop in good order.
class CancellableWork {
public:
    CancellableWork();
    CancellableWork(const CancellableWork&) = delete;
    CancellableWork& operator=(const CancellableWork&) = delete;
    ~CancellableWork();
};

bool isCancelRequested();
/// Forgets a request that has been dealt with.
void clearCancelRequest();

/// In a forked copy of `parent`: it stops none of the parent's children, leaves Ctrl-C to the parent, and
/// ends with it.
void prepareForkedChild(pid_t parent);

} // namespace sheetwright
