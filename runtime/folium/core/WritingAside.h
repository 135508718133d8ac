// Work that the library does on a thread of its own while the caller goes on, such as writing the elements of
// a page that have been flushed while the next are drawn. qpdf may be called from only one thread at a time,
// and the order in which a document's objects are made decides their numbers, after which resources are
// named. So while such work goes on it holds every document: each operation of the library first waits for
// it, except those that only make elements, which the work never touches.
#pragma once

#include <exception>
#include <functional>

namespace sheetwright::folium {

class WritingAside {
public:
    /// Waits for the work before, then starts this on the thread, which it starts if need be. Where no thread
    /// can be started, does the work at once. The work must not throw.
    static void start(std::function<void()> work);

    /// Returns once no work goes on but the one handed last, if any.
    static void awaitAllButLast();
    /// Hands this to the thread behind the work that goes on, without waiting for it. Otherwise as start.
    static void startBehind(std::function<void()> work);

    /// Does this on the thread once the work that goes on is done, and before anything else touches a
    /// document; at once where nothing goes on. So an object that it makes gets the number that it would get
    /// if it were made now. A failure is raised where the caller next waits for the thread.
    static void follow(std::function<void()> work);

    /// Returns once no work goes on, and raises what failed in work that followed. On the thread of the work,
    /// returns at once.
    static void await() {
        if (!working_ && going_)
            finish();
    }

    /// Waits, and ends the thread, so that none outlives the page that needed it.
    static void stop();

private:
    static void hand(std::function<void()> work);
    static void finish();

    inline static bool going_ = false;                // on the caller's thread
    inline static thread_local bool working_ = false; // on the thread of the work
    inline static std::exception_ptr failure_;        // of work that followed, set on the thread of the work
};

} // namespace sheetwright::folium
