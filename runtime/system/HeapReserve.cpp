/*
 * Takes blocks from the heap, has the system map their pages, then frees all but the one at the
 * highest address, which stays as the lid.
 */
#include "runtime/system/HeapReserve.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace sheetwright {

void HeapReserve::prepare(std::size_t size) {
    // Larger blocks would get mappings of their own, which go when they are freed.
    constexpr std::size_t kBlockSize = std::size_t{120} << 10;
    const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));

    std::vector<std::unique_ptr<std::byte[]>> blocks(size / kBlockSize + 1);
    for (auto& block : blocks) {
        block = std::make_unique_for_overwrite<std::byte[]>(kBlockSize);
        // madvise needs a page-aligned start, so the range begins at the page boundary at or
        // before the block and grows by the same amount.
        const std::uintptr_t intoPage = reinterpret_cast<std::uintptr_t>(block.get()) % pageSize;
        ::madvise(block.get() - intoPage, kBlockSize + intoPage, MADV_POPULATE_WRITE);
    }
    blocks.push_back(std::move(lid_));
    lid_ = std::move(*std::max_element(blocks.begin(), blocks.end()));
}

} // namespace sheetwright
