// What is reported to the user-interface server about one finished conversion, when its settings ask
// for that: which command ran, how long it took, what it produced and how it ended.
#pragma once

#include "module/platform/ui/IUiSettings.h"
#include "module/platform/ui/IUiStatusDialog.h"
#include "runtime/ui/protocol/Records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sheetwright {

class ConversionJobRecord {
public:
    /// The status of a conversion about which nothing is to be reported.
    static constexpr std::int32_t kNothingToReport = -2;

    void setServerObjects(IUiStatusDialog statusDialog, IUiSettings settings);
    void setCommandInfo(JobCommandInfo command) { command_ = std::move(command); }

    const std::u16string& outputPath() const { return outputPath_; }
    void setOutputPath(std::u16string path) { outputPath_ = std::move(path); }
    std::uint32_t pageCount() const { return pageCount_; }
    void setPageCount(std::uint32_t count) { pageCount_ = count; }
    std::int32_t status() const { return status_; }
    void setStatus(std::int32_t status) { status_ = status; }
    const std::u16string& extraString() const { return extraString_; }
    void setExtraString(std::u16string text) { extraString_ = std::move(text); }
    JobCounters& counters() { return counters_; }

    void startConversionClock();
    void startSendClock();
    /// Notes the milliseconds since the conversion began; they are added to the time reported.
    std::uint32_t measureElapsed();
    void resetElapsed() { elapsed_ = 0; }

    /// Reports nothing without an output path, a status dialog or one of the command's texts.
    void send(std::int32_t status, std::u16string_view fileType, std::u16string_view outputPath,
              std::uint32_t pageCount, const std::optional<JobCounters>& counters = std::nullopt) const;
    void sendBatchStart() const;
    void sendEmpty() const { report({}); }
    void sendStatusOnly() const { report({.status = status_}); }

private:
    void report(const ConversionStatistics& statistics) const;

    std::uint32_t pageCount_ = 0;
    std::int32_t status_ = 0;
    JobCounters counters_{};
    std::uint32_t startTick_ = 0;
    std::uint32_t sendTick_ = 0;
    std::uint32_t elapsed_ = 0;
    JobCommandInfo command_;
    std::u16string extraString_;
    std::u16string outputPath_;
    IUiSettings settings_;
    IUiStatusDialog statusDialog_;
};

} // namespace sheetwright
