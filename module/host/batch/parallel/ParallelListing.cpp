/*
 * Lists the first path in the batch's own process, deals the rest out to forked copies, and puts
 * the lists back in the order of the paths. A copy writes one record for each file, with what was
 * listed, the warnings and the printed lines; the batch gathers and prints the last two again when
 * that file's turn comes. A file without a record is listed on the spot.
 */
#include "module/host/batch/parallel/ParallelListing.h"

#include "module/host/batch/BatchFiles.h"
#include "module/host/batch/parallel/ForkedShares.h"
#include "module/host/batch/parallel/Records.h"
#include "runtime/system/Diagnostics.h"

#include <algorithm>
#include <map>

namespace sheetwright {
namespace {

using namespace std::chrono_literals;
using Listed = std::vector<std::vector<BatchFileRecord>>;

/// A listing takes a fraction of a millisecond.
constexpr auto kListingPollInterval = 200us;

/// Every `stride`th path from `first`, each handed over as soon as it is listed.
int listShare(std::span<const std::u16string> paths, std::size_t first, std::size_t stride,
              const std::u16string& recordsPath) {
    const RecordWriter records(recordsPath);
    PrintingHeldBack printing;
    GatheringApart gathering;
    for (std::size_t index = first; index < paths.size(); index += stride) {
        ListingResult result{.index = static_cast<std::uint32_t>(index)};
        result.records = CollectBatchFile(paths[index]);
        // Taken inside the loop, so that what a file brought is stored under its own index.
        result.warnings = gathering.take();
        result.lines = printing.take();
        records.write(result);
    }
    return 0;
}

// Ctrl-C does not stop a listing, which is short; the batch hears of it once the files are listed.
std::map<std::size_t, ListingResult> listedInShares(std::span<const std::u16string> paths, unsigned jobs) {
    // With 6 paths and 4 jobs, 5 paths are left after the first and 4 copies start: copy 0 lists
    // items 0 and 4, the others one each.
    const ForkedShares shares{.count = std::min<std::size_t>(jobs, paths.size()),
                              .name = u"listing",
                              .pollInterval = kListingPollInterval};
    std::map<std::size_t, ListingResult> done;
    const auto listing = [&](std::size_t first, std::size_t stride, const std::u16string& recordsPath) {
        return listShare(paths, first, stride, recordsPath);
    };
    // The records come copy by copy, in that example 0, 4, 1, 2, 3, so the map finds them by
    // index.
    for (RecordsRead& read : runInForkedCopies(shares, listing))
        for (ListingResult& result : read.listed)
            done.emplace(result.index, std::move(result));
    return done;
}

} // namespace

Listed CollectBatchFiles(std::span<const std::u16string> paths, unsigned jobs) {
    Listed listed;
    if (paths.empty())
        return listed;
    listed.push_back(CollectBatchFile(paths.front()));
    const std::span<const std::u16string> rest = paths.subspan(1);
    std::map<std::size_t, ListingResult> done;
    if (jobs > 1 && rest.size() > 1)
        done = listedInShares(rest, jobs);
    for (std::size_t index = 0; index < rest.size(); ++index) {
        // The index counts from the second path, since the copies were given `rest`.
        const auto result = done.find(index);
        if (result == done.end()) {
            listed.push_back(CollectBatchFile(rest[index]));
            continue;
        }
        gatherAgain(result->second.warnings);
        for (const HeldLine& line : result->second.lines)
            printHeldLine(line);
        listed.push_back(std::move(result->second.records));
    }
    return listed;
}

} // namespace sheetwright
