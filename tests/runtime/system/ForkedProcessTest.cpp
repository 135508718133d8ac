#include "runtime/system/process/ForkedProcess.h"

#include "runtime/system/process/WorkerPool.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>
#include <vector>

namespace sheetwright::test {
namespace {

/// How it ended, or nothing when it still runs after a while.
std::optional<ProcessResult> endingOf(ForkedProcess& copy) {
    for (int wait = 0; wait < 10'000; ++wait) {
        if (std::optional<ProcessResult> ending = copy.ending())
            return ending;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

TEST(ForkedProcess, TellsHowTheCopyEnded) {
    ForkedProcess succeeding([] { return 0; });
    ForkedProcess failing([] { return 3; });
    ForkedProcess throwing([]() -> int { throw std::runtime_error("no room"); });
    // Signals that were held back while it was made reach it.
    ForkedProcess signalled([] {
        ::raise(SIGTERM);
        return 0;
    });
    EXPECT_TRUE(endingOf(succeeding)->succeeded());
    EXPECT_EQ(endingOf(failing)->message, "ended with status 3");
    EXPECT_EQ(endingOf(throwing)->message, "ended with status 1");
    EXPECT_EQ(endingOf(signalled)->message, "was ended by signal 15");
    // It is told once it has ended, as often as it is asked.
    EXPECT_TRUE(succeeding.ending()->succeeded());
}

// The parent's threads are not in the copy, so the copy must do the pool's work itself, and knows it.
TEST(ForkedProcess, ACopyDoesThePoolsWorkItself) {
    EXPECT_EQ(WorkerPool::shared().run([] { return 6 * 7; }).get(), 42);
    ForkedProcess copy([] {
        WorkerPool& pool = WorkerPool::shared();
        return pool.run([] { return 6 * 7; }).get() == 42 && !pool.worksBeside() ? 0 : 1;
    });
    const std::optional<ProcessResult> ending = endingOf(copy);
    ASSERT_TRUE(ending) << "the copy waits for a thread that it does not have";
    EXPECT_TRUE(ending->succeeded()) << ending->message;
}

// A worker that allocates as the process forks may hold a lock of the heap, which nobody in the copy lets go.
TEST(ForkedProcess, ACopyMadeWhileThePoolAllocatesCanAllocate) {
    const auto churn = [] {
        std::size_t total = 0;
        for (int round = 0; round < 20'000; ++round)
            total += std::vector<char>(static_cast<std::size_t>(round % 97 + 1) * 64).size();
        return total;
    };
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::vector<Job<std::size_t>> busy;
        for (int job = 0; job < 8; ++job)
            busy.push_back(WorkerPool::shared().run(churn));
        ForkedProcess copy([&] { return churn() > 0 ? 0 : 1; });
        const std::optional<ProcessResult> ending = endingOf(copy);
        ASSERT_TRUE(ending) << "the copy waits for a lock that a thread of the parent held";
        EXPECT_TRUE(ending->succeeded()) << ending->message;
    }
}

// Nobody in the copy would do what was still queued in the parent, and a copy that waited for it would wait
// for ever.
TEST(ForkedProcess, WorkQueuedAsTheProcessForksIsDoneFirst) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::vector<Job<int>> queued;
        for (int job = 0; job < 64; ++job)
            queued.push_back(WorkerPool::shared().run([] { return 6 * 7; }));
        ForkedProcess copy([&] {
            return std::ranges::all_of(queued, [](Job<int>& job) { return job.get() == 42; }) ? 0 : 1;
        });
        const std::optional<ProcessResult> ending = endingOf(copy);
        ASSERT_TRUE(ending) << "the copy waits for work that nobody in it does";
        EXPECT_TRUE(ending->succeeded()) << ending->message;
    }
}

TEST(ForkedProcess, AKilledCopyHasEnded) {
    ForkedProcess copy([] {
        std::this_thread::sleep_for(std::chrono::minutes(1));
        return 0;
    });
    copy.kill();
    EXPECT_FALSE(copy.ending()->succeeded());
}

} // namespace
} // namespace sheetwright::test
