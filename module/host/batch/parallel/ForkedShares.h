// Work that the batch shares out among forked copies of itself, when each item is done alone: copy k does
// the items from k on, as many apart as there are copies, and writes what it did as records, which the batch
// takes over once every copy has ended.
#pragma once

#include "module/host/batch/parallel/Records.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

struct ForkedShares {
    std::size_t count = 0;    ///< of copies
    std::u16string_view name; ///< that their records files begin with
    std::chrono::microseconds pollInterval{1000};
    bool endsOnCancel = false; ///< whether Ctrl-C stops the copies that still run
};

/// Does one share: the items from `first`, `stride` apart, written to the records file at `recordsPath`.
using ShareWork =
    std::function<int(std::size_t first, std::size_t stride, const std::u16string& recordsPath)>;

/// What the copies wrote. A copy that could not be started wrote nothing, and one that died wrote what it
/// had done, so the batch does the items that no record tells of itself.
std::vector<RecordsRead> runInForkedCopies(const ForkedShares& shares, const ShareWork& work);

} // namespace sheetwright
