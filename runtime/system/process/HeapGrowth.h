// Help for the heap while millions of small objects are made. Left alone, it has its memory mapped 4 KB at a
// time as that is first touched, which in a virtual machine costs more than all the work done on it.
#pragma once

#include "runtime/system/process/WorkerPool.h"

#include <cstdint>

namespace sheetwright {

/// Lasts while the objects are made.
class HeapGrowth {
public:
    HeapGrowth() = default;
    HeapGrowth(const HeapGrowth&) = delete;
    HeapGrowth& operator=(const HeapGrowth&) = delete;
    /// Has the heap keep no more than usual at its end from then on. The long strides would otherwise also
    /// keep every other thread's heap at the largest that it ever was.
    ~HeapGrowth();

    /// Lets the heap grow in long strides, and has each new one mapped in large pages on another thread. To
    /// be called about once a megabyte. It is only a hint, and changes no content.
    void expectMore();

private:
    std::uintptr_t preparedEnd_ = 0;
    Job<void> mapping_;
};

} // namespace sheetwright
