/*
 * Runs the user's configured commands on a finished PDF and waits for their result. The three
 * public functions share `runOn` and differ in how they tell of a failure: viewing warns, mailing
 * also gives a code, and sending for review reports an error.
 */
#include "runtime/ui/dialogs/HandOver.h"

#include "runtime/system/Diagnostics.h"
#include "runtime/system/files/Path.h"
#include "runtime/system/process/ChildProcess.h"

namespace sheetwright::ui {
namespace {

/// An absolute path cannot be taken for an option, whatever the file is called.
ProcessResult runOn(const CommandLine& command, std::u16string_view path) {
    return runInteractiveProgram(withArgument(command, NativePath(absolutePath(path)).str()));
}

} // namespace

bool viewDocument(const Options& options, std::u16string_view path) {
    const ProcessResult result = runOn(options.viewCommand, path);
    if (!result.succeeded())
        warnOnce("the PDF cannot be shown: " + result.message);
    return result.succeeded();
}

MailResult mailDocument(const Options& options, std::u16string_view path) {
    // The outcome matters as well as success: a program that never started gives `NoMailProgram`,
    // any other failure gives `Failed`.
    const ProcessResult result = runOn(options.mailCommand, path);
    if (result.succeeded())
        return MailResult::Sent;
    // The caller shows only the text for the code.
    warnOnce(result.message);
    return result.outcome == ProcessResult::Outcome::NotStarted ? MailResult::NoMailProgram
                                                                : MailResult::Failed;
}

bool sendForReview(const Options& options, std::u16string_view path) {
    // Tested before running, since an empty command names no program; the message tells the user
    // how to set one.
    if (options.reviewCommand.empty()) {
        reportError(
            "there is no review-command; save one with: sheetwright settings review-command='PROGRAM {}'");
        return false;
    }
    const ProcessResult result = runOn(options.reviewCommand, path);
    if (!result.succeeded())
        reportError("the PDF was not sent for review: " + result.message);
    return result.succeeded();
}

} // namespace sheetwright::ui
