/*
 * Forks the copies one after another, each with a records file of its own, and polls them until
 * none runs. With `endsOnCancel`, a cancel ends the wait early and the copies are killed before
 * their files are read. The results come back in the order of the copies, not of the items.
 */
#include "module/host/batch/parallel/ForkedShares.h"

#include "runtime/system/files/TempFolder.h"
#include "runtime/system/process/ForkedProcess.h"
#include "runtime/system/process/Termination.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <system_error>
#include <thread>

namespace sheetwright {
namespace {

struct Share {
    TempFile records;
    std::optional<ForkedProcess> process;
};

void waitForAll(std::deque<Share>& shares, const ForkedShares& plan) {
    const auto isRunning = [](Share& share) { return share.process && !share.process->ending(); };
    while (!(plan.endsOnCancel && isCancelRequested()) && std::ranges::any_of(shares, isRunning))
        std::this_thread::sleep_for(plan.pollInterval);
    // Without `endsOnCancel` the loop above ends only when no copy runs, so nothing is left to
    // kill.
    if (plan.endsOnCancel)
        for (Share& share : shares)
            if (share.process)
                share.process->kill();
}

} // namespace

std::vector<RecordsRead> runInForkedCopies(const ForkedShares& plan, const ShareWork& work) {
    std::deque<Share> shares;
    privateFolder();
    for (std::size_t first = 0; first < plan.count; ++first) {
        // Made before the fork, so that the copy and the batch know the same path.
        Share& share = shares.emplace_back(TempFile(plan.name, u".records"));
        try {
            share.process.emplace([&, first] { return work(first, plan.count, share.records.path()); });
        } catch (const std::system_error&) {
            // Its items are done by the batch.
        }
    }
    waitForAll(shares, plan);

    std::vector<RecordsRead> read;
    for (const Share& share : shares)
        read.push_back(readRecords(share.records.path()));
    return read;
}

} // namespace sheetwright
