// A copy of this process that does one piece of work beside it. Unlike a thread it shares nothing, so what
// it makes cannot depend on how the work was spread. The copy has only the thread that forked it.
#pragma once

#include "runtime/system/process/ChildProcess.h"
#include "runtime/system/process/Termination.h"

#include <sys/types.h>

#include <functional>
#include <memory>
#include <optional>

namespace sheetwright {

class ForkedProcess {
public:
    /// Runs `work` in the copy, which then ends with the status that it returns, or 1 after an exception.
    /// None of the parent's exit handlers and destructors run there, and what the parent's streams hold in
    /// their buffers is the parent's to write. Throws `std::system_error` when no process can be made.
    explicit ForkedProcess(const std::function<int()>& work);
    ForkedProcess(ForkedProcess&& other) noexcept;
    ForkedProcess& operator=(ForkedProcess&&) = delete;
    /// Kills it, if it still runs.
    ~ForkedProcess();

    pid_t id() const { return id_; }
    /// How it ended, once it has.
    std::optional<ProcessResult> ending();
    /// Kills it if it still runs, and waits for it.
    void kill();

private:
    pid_t id_ = 0;
    bool running_ = false;
    std::unique_ptr<StoppedWithUs> stoppedWithUs_;
    std::optional<ProcessResult> ending_;
};

} // namespace sheetwright
