/*
 * Shares the pending files of the link table among forked copies, then walks the files in their
 * order, prints the lines that the copies held back and collects the failures. A file that no
 * record tells of is relinked by the batch during that walk. When fewer than two copies would
 * start, all of it is left to `RelinkBatchOutputs`. A cancel ends both the wait for the copies and
 * the walk.
 */
#include "module/host/batch/parallel/ParallelRelink.h"

#include "module/conversion/batch/LinkTable.h"
#include "module/host/batch/parallel/ForkedShares.h"
#include "module/host/batch/parallel/Records.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/files/Path.h"
#include "runtime/system/process/Termination.h"

#include <map>

namespace sheetwright {
namespace {

using namespace std::chrono_literals;
using Pending = std::pair<std::u16string, std::optional<AttachmentHandle>>;

constexpr auto kRelinkPollInterval = 1ms;

/// Every `stride`th file from `first`.
int relinkShare(const LinkTable& table, const std::vector<Pending>& files, std::size_t first,
                std::size_t stride, const std::u16string& recordsPath) {
    const RecordWriter records(recordsPath);
    PrintingHeldBack printing;
    for (std::size_t index = first; index < files.size(); index += stride) {
        RelinkResult result{.index = static_cast<std::uint32_t>(index)};
        result.failure = RelinkBatchOutput(table, files[index].first, files[index].second);
        // Comes before the lines are taken, so that the warnings it prints are among this file's
        // lines and not the next one's.
        flushWarnings();
        result.lines = printing.take();
        records.write(result);
    }
    return 0;
}

} // namespace

std::vector<RelinkFailure> RelinkInParallel(const LinkTable& table, unsigned jobs) {
    // The copies and the walk below find a file by its index. The list is built before the fork,
    // so that an index means the same file in both.
    const std::vector<Pending> files(table.pendingFiles().begin(), table.pendingFiles().end());
    const ForkedShares shares{.count = std::min<std::size_t>(jobs, files.size()),
                              .name = u"relink",
                              .pollInterval = kRelinkPollInterval,
                              .endsOnCancel = true};
    // So it is with 0 or 1 jobs, and with 0 or 1 pending files.
    if (shares.count < 2)
        return RelinkBatchOutputs(table);

    std::map<std::size_t, RelinkResult> done;
    const auto relinking = [&](std::size_t first, std::size_t stride, const std::u16string& recordsPath) {
        return relinkShare(table, files, first, stride, recordsPath);
    };
    for (RecordsRead& read : runInForkedCopies(shares, relinking))
        for (RelinkResult& result : read.relinked)
            done.emplace(result.index, std::move(result));

    std::vector<RelinkFailure> failures;
    // A cancel is looked for before each file, so the failures returned are those of the files
    // reached until then.
    for (std::size_t index = 0; index < files.size() && !isCancelRequested(); ++index) {
        const auto& [pdfPath, attachment] = files[index];
        std::optional<std::string> failure;
        if (const auto result = done.find(index); result != done.end()) {
            setWarningSubject(NativePath(pdfPath).str());
            for (const HeldLine& line : result->second.lines)
                printHeldLine(line);
            failure = result->second.failure;
        } else {
            failure = RelinkBatchOutput(table, pdfPath, attachment);
        }
        if (failure)
            failures.push_back({pdfPath, std::move(*failure)});
    }
    return failures;
}

} // namespace sheetwright
