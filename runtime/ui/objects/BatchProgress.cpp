/*
 * Shows the course of a batch at the terminal as the module reports it. The counts are only stored
 * as they arrive, and setting the fraction draws them all at once. Show starts the clock and notes
 * how many warnings exist, and Finish measures against both, so Show has to come first for the
 * closing line to cover just this batch.
 */
#include "runtime/ui/objects/BatchProgress.h"

#include "runtime/system/Diagnostics.h"
#include "runtime/system/Text.h"
#include "runtime/system/Window.h"
#include "runtime/system/files/Path.h"
#include "runtime/ui/dialogs/Terminal.h"
#include "runtime/ui/protocol/Classes.h"

#include <fmt/core.h>

#include <chrono>

namespace sheetwright::ui {
namespace {

/// A note joins the drawing's warnings, which are printed together once it is done.
void addMessage(BatchMessageLevel level, const std::string& file, const std::string& text) {
    // The subject has to be set before the warning that belongs to it. A file converted without a
    // note prints nothing.
    if (level == BatchMessageLevel::ConvertedWithNote) {
        setWarningSubject(file);
        warnOnce(text);
    } else if (level != BatchMessageLevel::Converted) {
        // What is wrong with a file names it already, and often a line in it.
        reportError(text.starts_with(file + ":") ? text : file + ": " + text);
    }
}

std::string counted(std::size_t count, std::string_view thing) {
    return fmt::format("{} {}{}", count, thing, count == 1 ? "" : "s");
}

} // namespace

Variant BatchProgress::Invoke(DispId member, InvokeKind kind, DispatchArguments arguments) {
    switch (BatchProgressMember{member}) {
    case BatchProgressMember::Show:
        bar_.emplace();
        started_ = std::chrono::steady_clock::now();
        // Warnings are counted for the whole process. With 3 before the batch and 5 at its end,
        // the closing line says 2.
        warningsBefore_ = warningCount();
        return {};
    case BatchProgressMember::Close:
        bar_.reset();
        return {};
    case BatchProgressMember::Finish:
        printSummary();
        return true;
    case BatchProgressMember::Cancelled:
        return isCancelRequested();
    case BatchProgressMember::WindowHandle:
        return kBatchWindow;
    // A fraction of 0.5 becomes 50, and the cast drops the rest, so 0.999 shows as 99. Before Show
    // and after Close there is no bar, and the call does nothing.
    case BatchProgressMember::SetFraction:
        // The counts come one by one before it, and only together do they add up.
        if (bar_)
            bar_->set(
                static_cast<int>(arguments[0].toDouble() * 100),
                fromUtf8(fmt::format("{} converted, {} failed, {} to go", converted_, failed_, remaining_)));
        return {};
    case BatchProgressMember::SetConvertedCount:
        converted_ = arguments[0].toInt();
        return {};
    case BatchProgressMember::SetRemainingCount:
        remaining_ = arguments[0].toInt();
        return {};
    case BatchProgressMember::SetFailedCount:
        failed_ = arguments[0].toInt();
        return {};
    case BatchProgressMember::AddMessage:
        addMessage(BatchMessageLevel{arguments[0].toInt()}, NativePath(arguments[1].toText()).str(),
                   toUtf8(arguments[2].toText()));
        return {};
    }
    // Members that no case handles leave the switch and go to the base class.
    return ServerObject::Invoke(member, kind, arguments);
}

void BatchProgress::printSummary() const {
    // Warnings still held back come out before the closing line, and also in quiet mode, which
    // drops only that line.
    flushWarnings();
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - started_;
    if (!isQuiet())
        say(fmt::format("sheetwright: {} converted, {} failed, {}, {:.1f} s", converted_, failed_,
                        counted(warningCount() - warningsBefore_, "warning"), time.count()));
}

} // namespace sheetwright::ui
