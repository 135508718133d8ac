// The threads on which the runtime works beside the caller: started once, the first time they are needed,
// and kept until the process ends. Work handed to them must not wait for other work of theirs. A forked
// child has none, and does the work itself.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace sheetwright {

/// The result of work handed to the pool. Like the work, it is waited for before it goes, so that the
/// work may use what its owner holds.
template <class Result>
class Job {
public:
    Job() = default;
    explicit Job(std::future<Result> result) : result_(std::move(result)) {}
    Job(Job&&) noexcept = default;
    Job& operator=(Job&& other) noexcept {
        wait();
        result_ = std::move(other.result_);
        return *this;
    }
    ~Job() { wait(); }

    bool valid() const { return result_.valid(); }
    /// Whether the result can be got without waiting: never for work that is done only when it is asked for.
    bool isReady() const {
        return result_.valid() && result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    Result get() { return result_.get(); }
    /// Until the work is done, leaving its result to be got.
    void wait() const {
        if (result_.valid())
            result_.wait();
    }

private:
    std::future<Result> result_;
};

class WorkerPool {
public:
    /// The process's one pool.
    static WorkerPool& shared();
    /// Whether work handed to the pool is done beside its caller. Without threads, as in a forked child, the
    /// caller does it when it asks for the result, so that work started only to be ready sooner is waste.
    bool worksBeside() const { return !threads_.empty(); }

    explicit WorkerPool(unsigned threadCount);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Where no thread could be started, the work is done when its result is asked for.
    template <class Work>
    auto run(Work work) -> Job<decltype(work())>;
    /// The same before all work that waits: for what the caller will want next, ahead of work for later.
    template <class Work>
    auto runFirst(Work work) -> Job<decltype(work())>;
    /// Work that nobody waits for, which must therefore own all that it uses. Where no thread could be
    /// started, it is done at once.
    template <class Work>
    void post(Work work);

private:
    enum class Turn { Last, First };

    template <class Work>
    auto start(Work work, Turn turn) -> Job<decltype(work())>;
    void quietenForFork();
    void resumeAfterFork();
    void forgetThreads();
    void enqueue(std::function<void()> task, Turn turn);
    void serve();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    std::size_t waiting_ = 0; ///< the threads that wait for work
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

template <class Work>
auto WorkerPool::run(Work work) -> Job<decltype(work())> {
    return start(std::move(work), Turn::Last);
}

template <class Work>
auto WorkerPool::runFirst(Work work) -> Job<decltype(work())> {
    return start(std::move(work), Turn::First);
}

template <class Work>
void WorkerPool::post(Work work) {
    if (threads_.empty())
        work();
    else
        enqueue(std::move(work), Turn::Last);
}

template <class Work>
auto WorkerPool::start(Work work, Turn turn) -> Job<decltype(work())> {
    using Result = decltype(work());
    if (threads_.empty())
        return Job<Result>(std::async(std::launch::deferred, std::move(work)));
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    Job<Result> job(task->get_future());
    enqueue([task] { (*task)(); }, turn);
    return job;
}

} // namespace sheetwright
