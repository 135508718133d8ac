#include "runtime/system/process/HeapGrowth.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace sheetwright {
namespace {

constexpr int kLargePage = 2 << 20;
// Long enough for the mapping to keep ahead of the objects, short enough that what it maps before they need
// it adds little to the most memory that a drawing takes.
constexpr int kStride = 4 * kLargePage;
constexpr int kUsualTopPad = 128 << 10; // the allocator's own

// From the far end, since the heap's user starts at the near one.
void mapStrideBefore(std::uintptr_t end) {
    for (std::uintptr_t page = end - kLargePage; page > end - kStride; page -= kLargePage)
        ::madvise(reinterpret_cast<void*>(page), kLargePage, MADV_POPULATE_WRITE);
}

} // namespace

HeapGrowth::~HeapGrowth() {
    if (preparedEnd_ != 0)
        ::mallopt(M_TOP_PAD, kUsualTopPad);
}

void HeapGrowth::expectMore() {
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(::sbrk(0)) / kLargePage * kLargePage;
    if (preparedEnd_ == 0) {
        ::mallopt(M_TOP_PAD, kStride);
        // Setting one option stops the allocator from raising this one by itself.
        ::mallopt(M_MMAP_THRESHOLD, 2 * kLargePage);
    } else if (end > preparedEnd_) {
        ::madvise(reinterpret_cast<void*>(end - kStride), kStride, MADV_HUGEPAGE);
        mapping_ = WorkerPool::shared().run([end] { mapStrideBefore(end); });
    }
    preparedEnd_ = end;
}

} // namespace sheetwright
