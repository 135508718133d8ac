#include "module/host/batch/parallel/ParallelRelink.h"

#include "module/conversion/batch/LinkTable.h"
#include "module/host/batch/parallel/Records.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/files/TempFolder.h"
#include "runtime/system/process/ForkedProcess.h"
#include "runtime/system/process/Termination.h"

#include <algorithm>
#include <map>
#include <system_error>
#include <thread>

namespace sheetwright {
namespace {

using namespace std::chrono_literals;
using Pending = std::pair<std::u16string, std::optional<AttachmentHandle>>;

constexpr auto kRelinkPollInterval = 1ms;

struct Share {
    TempFile records{u"relink", u".records"};
    std::optional<ForkedProcess> process;
};

/// Every `stride`th file from `first`.
int relinkShare(const LinkTable& table, const std::vector<Pending>& files, std::size_t first,
                std::size_t stride, const std::u16string& recordsPath) {
    const RecordWriter records(recordsPath);
    PrintingHeldBack printing;
    for (std::size_t index = first; index < files.size(); index += stride) {
        RelinkResult result{.index = static_cast<std::uint32_t>(index)};
        result.failure = RelinkBatchOutput(table, files[index].first, files[index].second);
        flushWarnings();
        result.lines = printing.take();
        records.write(result);
    }
    return 0;
}

void waitForAll(std::vector<Share>& shares) {
    const auto isRunning = [](Share& share) { return share.process && !share.process->ending(); };
    while (!isCancelRequested() && std::ranges::any_of(shares, isRunning))
        std::this_thread::sleep_for(kRelinkPollInterval);
    for (Share& share : shares)
        if (share.process)
            share.process->kill();
}

} // namespace

std::vector<RelinkFailure> RelinkInParallel(const LinkTable& table, unsigned jobs) {
    const std::vector<Pending> files(table.pendingFiles().begin(), table.pendingFiles().end());
    std::vector<Share> shares(std::min<std::size_t>(jobs, files.size()));
    if (shares.size() < 2)
        return RelinkBatchOutputs(table);

    privateFolder();
    for (std::size_t first = 0; first < shares.size(); ++first) {
        const std::u16string& path = shares[first].records.path();
        try {
            shares[first].process.emplace(
                [&] { return relinkShare(table, files, first, shares.size(), path); });
        } catch (const std::system_error&) {
            // Its files are done here.
        }
    }
    waitForAll(shares);

    std::map<std::size_t, RelinkResult> done;
    for (const Share& share : shares)
        for (RelinkResult& result : readRecords(share.records.path()).relinked)
            done.emplace(result.index, std::move(result));

    std::vector<RelinkFailure> failures;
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
