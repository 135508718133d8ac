// Fills streams with data that other threads compress while the caller makes the next. The bytes do not
// depend on the number of threads.
#pragma once

#include "runtime/folium/core/Deflate.h"
#include "runtime/system/process/WorkerPool.h"

#include <qpdf/QPDFObjectHandle.hh>

#include <array>
#include <string>
#include <string_view>

namespace sheetwright::folium {

class FlateQueue {
public:
    /// Waits while all lanes are busy, which bounds the plain data held in memory.
    void add(QPDFObjectHandle stream, std::string_view data);

    /// Afterwards every stream has its data.
    void finish();
    /// The same, except that a stream whose data are still being compressed waits for them only when they
    /// are read: the file's writer then writes what comes before it meanwhile.
    void finishWhenRead();

private:
    /// Lanes keep their buffers, because fresh memory costs as much as compressing into it.
    struct Lane {
        QPDFObjectHandle stream;
        std::string plain;
        FlateEncoder encoder;
        std::shared_ptr<Buffer> deflated; ///< got from the job, and not yet the stream's own
        Job<std::shared_ptr<Buffer>> job; // last, so that it is waited for before the others go

        void finish();
        void finishWhenRead();
        std::shared_ptr<Buffer>& result();
    };

    std::array<Lane, 4> lanes_; // enough to keep up with the one thread that draws
    std::size_t nextLane_ = 0;
};

} // namespace sheetwright::folium
