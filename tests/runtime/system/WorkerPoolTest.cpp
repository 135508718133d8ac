#include "runtime/system/process/WorkerPool.h"

#include <gmock/gmock.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <csignal>

namespace sheetwright::test {
namespace {

// Work may use what the owner of its job holds, so the job must outlive it, even unasked.
TEST(WorkerPool, EveryJobIsDoneBeforeItGoes) {
    for (const unsigned threads : {0u, 1u, 3u}) {
        WorkerPool pool(threads);
        std::atomic<int> done = 0;
        {
            std::vector<Job<void>> jobs;
            for (int i = 0; i < 20; ++i)
                jobs.push_back(pool.run([&done] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    ++done;
                }));
        }
        EXPECT_EQ(done, 20) << threads;
    }
}

TEST(WorkerPool, PostedWorkIsDoneThoughNobodyWaitsForIt) {
    for (const unsigned threads : {0u, 2u}) {
        std::promise<std::thread::id> done;
        std::future<std::thread::id> doneBy = done.get_future();
        {
            WorkerPool pool(threads);
            pool.post([&done] { done.set_value(std::this_thread::get_id()); });
        }
        EXPECT_EQ(doneBy.get() == std::this_thread::get_id(), threads == 0) << threads;
    }
}

TEST(WorkerPool, AJobGivesItsWorksResultOrError) {
    WorkerPool pool(2);
    EXPECT_EQ(pool.run([] { return 6 * 7; }).get(), 42);
    Job<int> failing = pool.run([]() -> int { throw std::runtime_error("no room"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
}

// A signal that reached a worker would end the process while the caller postpones it, as between starting a
// converter and noting it as one to stop.
TEST(WorkerPool, SignalsThatOthersSendReachOnlyTheCaller) {
    WorkerPool pool(2);
    const auto blocked = [] {
        sigset_t mask;
        ::pthread_sigmask(SIG_BLOCK, nullptr, &mask);
        return ::sigismember(&mask, SIGTERM) == 1 && ::sigismember(&mask, SIGINT) == 1;
    };
    EXPECT_TRUE(pool.run(blocked).get());
    EXPECT_FALSE(blocked());
}

} // namespace
} // namespace sheetwright::test
