#include "runtime/folium/core/WritingAside.h"

#include "runtime/system/process/Termination.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace sheetwright::folium {

namespace {

// One piece of work at a time: the caller hands the next only once the last is done.
class Writer {
public:
    ~Writer() { stop(); }

    bool hand(std::function<void()> work) {
        if (!thread_.joinable() && !startThread())
            return false;
        {
            const std::lock_guard lock(mutex_);
            work_ = std::move(work);
        }
        changed_.notify_all();
        return true;
    }

    void wait() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !work_; });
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
        stopping_ = false;
    }

private:
    bool startThread() {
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
            changed_.wait(lock, [this] { return work_ || stopping_; });
            if (!work_)
                return;
            lock.unlock();
            work_();
            lock.lock();
            work_ = nullptr;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> work_; // while it is being done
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
    const auto onItsThread = [work] {
        working_ = true;
        work();
    };
    if (!writer().hand(onItsThread))
        return work();
    going_ = true;
}

void WritingAside::finish() {
    going_ = false;
    writer().wait();
}

void WritingAside::stop() {
    await();
    writer().stop();
}

} // namespace sheetwright::folium
