/*
 * Adds up the percent done, passes it to the status dialog, and finds out whether the conversion
 * should stop. advance() and isCancelled() both ask through askWhetherCancelled(), which turns to
 * the client if there is one and otherwise to the dialog; in a batch neither of them asks.
 */
#include "module/conversion/ProgressReporter.h"

#include "module/conversion/settings/PdfInteractor.h"

namespace sheetwright {
namespace {

// A client in another process refuses calls while it is busy.
constexpr int kClientAttempts = 3;

} // namespace

bool ProgressReporter::advance(float share, bool complete) {
    percent_ += share;
    if (owner_.batchPrepared)
        return true;
    if (usesStatusDialog())
        server_.statusDialog().setPercent(complete ? 100 : static_cast<int>(percent_));
    askWhetherCancelled();
    return !cancelled_;
}

bool ProgressReporter::isCancelled() {
    if (!cancelled_ && !owner_.batchPrepared)
        askWhetherCancelled();
    return cancelled_;
}

void ProgressReporter::setStatusText(std::u16string_view text) const {
    if (!usesStatusDialog())
        return;
    server_.statusDialog().setTitleText(text);
    server_.statusDialog().setDetailText(text);
}

bool ProgressReporter::usesStatusDialog() const {
    return !owner_.batchPrepared && !client_ && !owner_.automation;
}

void ProgressReporter::askWhetherCancelled() {
    if (client_)
        askClient();
    else
        cancelled_ = !owner_.automation && server_.statusDialog().cancelled();
}

void ProgressReporter::askClient() {
    // The first call that gets through settles it, and a client's wish to stop is never taken back
    // by a later answer. If all three attempts fail, cancelled_ stays as it was and the conversion
    // goes on.
    for (int attempt = 0; attempt < kClientAttempts; ++attempt) {
        bool goOn = true;
        if (!failed(client_->Report(0, 0, 1, goOn))) {
            cancelled_ = cancelled_ || !goOn;
            return;
        }
    }
}

void ShowConversionStatusDialog(ProgressReporter& reporter) {
    reporter.percent_ = 0;
    if (reporter.usesStatusDialog())
        reporter.server_.statusDialog().show(kHostProductCode, u"", u"", kHostMainWindow);
}

} // namespace sheetwright
