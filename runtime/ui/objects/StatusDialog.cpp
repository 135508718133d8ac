/*
 * Shows one conversion as a progress bar, judges whether a print job produced its file, and
 * appends a line to the job log. The bar exists only between Show and Close, and updates outside
 * that span are ignored. BeginPrintJob has to come before EndPrintJob, since it stores the path
 * that the result is judged by.
 */
#include "runtime/ui/objects/StatusDialog.h"

#include "runtime/system/Clock.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/FileDescriptor.h"
#include "runtime/system/files/Files.h"
#include "runtime/ui/protocol/Records.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <cerrno>

namespace sheetwright::ui {

Variant StatusDialog::Invoke(DispId member, InvokeKind kind, DispatchArguments arguments) {
    switch (StatusDialogMember{member}) {
    case StatusDialogMember::Show:
        bar_.emplace();
        return S_OK;
    case StatusDialogMember::Close:
        bar_.reset();
        return {};
    // Title and detail share the bar's one label, so the later of the two replaces the other.
    case StatusDialogMember::SetTitleText:
    case StatusDialogMember::SetDetailText:
        if (bar_)
            bar_->setLabel(arguments[0].toText());
        return {};
    case StatusDialogMember::Percent:
        if (bar_)
            bar_->setPercent(arguments[0].toInt());
        return {};
    case StatusDialogMember::Cancelled:
        return isCancelRequested();
    case StatusDialogMember::BeginPrintJob:
        printJobOutput_ = arguments[0].toText();
        return S_OK;
    case StatusDialogMember::EndPrintJob:
        return static_cast<std::int32_t>(printJobResult());
    case StatusDialogMember::RecordJob:
        return recordJob(arguments);
    }
    return ServerObject::Invoke(member, kind, arguments);
}

/// The printer works in the foreground, so its file is there by now or never will be.
PrintJobResult StatusDialog::printJobResult() const {
    // Cancelling comes first: a job that was cancelled after its file was written still counts as
    // cancelled.
    if (isCancelRequested())
        return PrintJobResult::Cancelled;
    // A missing file is treated like an empty one, and both mean failure.
    return fileInfo(printJobOutput_).value_or(FileInfo{}).size > 0 ? PrintJobResult::Produced
                                                                   : PrintJobResult::Failed;
}

bool StatusDialog::recordJob(DispatchArguments arguments) const {
    const auto text = [&](std::size_t index) { return printable(toUtf8(arguments[index].toText())); };
    // The first three arguments are texts and the fifth is a pointer to the statistics, which is
    // only read here and stays the caller's.
    const ConversionStatistics& job = *arguments[4].get<const ConversionStatistics*>();
    const CalendarTime now = utcTime();
    const std::string line = fmt::format(
        "{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z host={} command={} category={} source={} status={} pages={} "
        "bytes={} milliseconds={}\n",
        now.year, now.month, now.day, now.hour, now.minute, now.second, toUtf8(state_->hostProduct), text(0),
        text(1), text(2), job.status, job.pageCount, job.fileSize, job.elapsedMilliseconds);

    // One appending write keeps the lines of processes that run side by side whole.
    const FileDescriptor log(
        ::open(options().jobLog.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
    // Failing to open the log and failing to write it end the same way, with a warning and false,
    // not an exception, so the log cannot bring down a conversion.
    if (log && log.writeAll(line))
        return true;
    warnOnce(FileError(options().jobLog, errno).what());
    return false;
}

} // namespace sheetwright::ui
