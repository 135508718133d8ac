#include "module/platform/ui/ConversionJobRecord.h"

#include "runtime/system/Clock.h"
#include "runtime/system/files/Files.h"

namespace sheetwright {

void ConversionJobRecord::setServerObjects(IUiStatusDialog statusDialog, IUiSettings settings) {
    statusDialog_ = std::move(statusDialog);
    settings_ = std::move(settings);
}

void ConversionJobRecord::startConversionClock() {
    startTick_ = GetTickCount();
}

void ConversionJobRecord::startSendClock() {
    sendTick_ = GetTickCount();
}

std::uint32_t ConversionJobRecord::measureElapsed() {
    return elapsed_ = GetTickCount() - startTick_;
}

void ConversionJobRecord::send(std::int32_t status, std::u16string_view fileType,
                               std::u16string_view outputPath, std::uint32_t pageCount,
                               const std::optional<JobCounters>& counters) const {
    if (status == kNothingToReport || outputPath.empty())
        return;
    JobCounters unknownCounters;
    unknownCounters.fill(-1);
    report({.fileType = std::u16string(fileType),
            .pageCount = pageCount,
            .elapsedMilliseconds = elapsed_ + sendTick_ - startTick_,
            .fileSize = static_cast<std::uint32_t>(fileInfo(outputPath).value_or(FileInfo{}).size),
            .status = status,
            .counters = counters.value_or(unknownCounters)});
}

void ConversionJobRecord::sendBatchStart() const {
    statusDialog_.recordJob({.name = u"aCAD_Batch_Conversion"}, {}, settings_);
}

void ConversionJobRecord::report(const ConversionStatistics& statistics) const {
    if (statusDialog_ && !command_.name.empty() && !command_.category.empty() && !command_.source.empty())
        statusDialog_.recordJob(command_, statistics, settings_);
}

} // namespace sheetwright
