/*
 * Runs pieces of work on one background thread, in the order in which they were handed, while the
 * caller goes on. `start` lets earlier work end first, `startBehind` queues without waiting, and
 * `follow` queues only if something may still be going on. `going_` is set when work is handed
 * over and cleared by `finish` and `stop`. Where no thread can be had, the work is done at once by
 * the caller.
 */
#include "runtime/folium/core/WritingAside.h"

#include "runtime/system/process/Termination.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace sheetwright::folium {

namespace {

// Pieces of work in the order in which they were handed, one after the other.
class Writer {
public:
    // Destroying a thread that has not been joined would end the program.
    ~Writer() { stop(); }

    bool hand(std::function<void()> work) {
        // The thread is made at the first need, and again after a `stop`.
        if (!thread_.joinable() && !startThread())
            return false;
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(std::move(work));
        }
        // The thread and those who wait for it share one condition variable, so waking a single
        // waiter could wake the wrong one.
        changed_.notify_all();
        return true;
    }

    /// Until no more than `count` pieces are left to do.
    void waitForAtMost(std::size_t count) {
        std::unique_lock lock(mutex_);
        // The piece being done counts as well: 0 means that all is finished, 1 that at most the
        // last piece remains.
        changed_.wait(lock, [this, count] { return queue_.size() <= count; });
    }

    void stop() {
        if (!thread_.joinable())
            return;
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();
        // The thread has ended, so no lock is needed. Left set, the flag would make the next
        // thread quit as soon as its queue was empty.
        stopping_ = false;
    }

private:
    bool startThread() {
        // A new thread inherits the signal mask of its maker, so this has to stand before the
        // thread is made.
        const SentSignalsBlocked leftToTheCaller;
        try {
            thread_ = std::thread([this] { serve(); });
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }

    void serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return !queue_.empty() || stopping_; });
            // Queued work goes before stopping: the thread ends only once nothing is left.
            if (queue_.empty())
                return;
            // It stays in the queue while it is done, so that an empty queue means that nothing goes on.
            const std::function<void()>& work = queue_.front();
            // Others may append meanwhile. That leaves the reference to the front of a deque
            // valid, and only this thread removes pieces.
            lock.unlock();
            work();
            lock.lock();
            queue_.pop_front();
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

Writer& writer() {
    static Writer writer;
    return writer;
}

} // namespace

void WritingAside::start(std::function<void()> work) {
    await();
    hand(std::move(work));
}

void WritingAside::awaitAllButLast() {
    if (!working_ && going_)
        writer().waitForAtMost(1);
}

void WritingAside::startBehind(std::function<void()> work) {
    hand(std::move(work));
}

void WritingAside::hand(std::function<void()> work) {
    // The work is copied, not moved, because it is still needed below if no thread can be started.
    const auto onItsThread = [work] {
        working_ = true;
        work();
    };
    if (!writer().hand(onItsThread))
        return work();
    going_ = true;
}

void WritingAside::follow(std::function<void()> work) {
    const auto failing = [work] {
        working_ = true;
        try {
            work();
        } catch (...) {
            // Only the first failure is kept, until `finish` throws it to its caller.
            if (!failure_)
                failure_ = std::current_exception();
        }
    };
    // Work that is itself being done here, or that has nothing ahead of it, has no order to keep
    // and runs at once.
    if (working_ || !going_ || !writer().hand(failing))
        return work();
}

void WritingAside::finish() {
    // Cleared first, so that it is not left set when a kept failure is thrown below.
    going_ = false;
    writer().waitForAtMost(0);
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

void WritingAside::stop() {
    if (going_) {
        going_ = false;
        writer().waitForAtMost(0);
    }
    writer().stop();
}

} // namespace sheetwright::folium
