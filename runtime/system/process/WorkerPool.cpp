#include "runtime/system/process/WorkerPool.h"

#include "runtime/system/process/Termination.h"

#include <pthread.h>

#include <algorithm>
#include <new>
#include <system_error>

namespace sheetwright {
namespace {

// The caller's thread keeps working too, and more would only wait for the same memory.
constexpr unsigned kMostWorkers = 8;

} // namespace

WorkerPool& WorkerPool::shared() {
    static WorkerPool pool(std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers));
    static const int forksQuietly = ::pthread_atfork([] { WorkerPool::shared().quietenForFork(); },
                                                     [] { WorkerPool::shared().resumeAfterFork(); },
                                                     [] { WorkerPool::shared().forgetThreads(); });
    (void)forksQuietly;
    return pool;
}

// A thread that is starting, or working, may hold a lock of the heap, which in the child no thread would ever
// let go. One that waits for work holds none, so the fork waits for all to wait, and lets none take work
// before it is done. Work still queued is done first too: in the child, nobody would do it, and whoever
// waited for it there would wait for ever.
void WorkerPool::quietenForFork() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return waiting_ == threads_.size() && tasks_.empty(); });
    lock.release();
}

void WorkerPool::resumeAfterFork() {
    mutex_.unlock();
}

// No thread of the parent lives on in the child: their objects are left behind unjoined, and the child's work
// is done where its result is asked for.
void WorkerPool::forgetThreads() {
    new (&mutex_) std::mutex;
    new (&wake_) std::condition_variable;
    new (&idle_) std::condition_variable;
    new (&tasks_) std::deque<std::function<void()>>;
    new (&threads_) std::vector<std::thread>;
    waiting_ = 0;
}

WorkerPool::WorkerPool(unsigned threadCount) {
    const SentSignalsBlocked leftToTheCaller;
    try {
        while (threads_.size() < threadCount)
            threads_.emplace_back([this] { serve(); });
    } catch (const std::system_error&) {
        // Those that did start serve alone.
    }
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void WorkerPool::enqueue(std::function<void()> task, Turn turn) {
    {
        const std::lock_guard lock(mutex_);
        if (turn == Turn::First)
            tasks_.push_front(std::move(task));
        else
            tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

// What is left in the queue at the end is still done, since someone may be waiting for it.
void WorkerPool::serve() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            ++waiting_;
            idle_.notify_all();
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            --waiting_;
            if (tasks_.empty())
                return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
    }
}

} // namespace sheetwright
