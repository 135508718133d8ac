// Where the progress of a conversion goes and where a cancel comes from: the server's status dialog for
// a command, the client's own object for an automation call, and nowhere in a batch, which has its window.
#pragma once

#include "module/platform/ui/IConversionProgress.h"
#include "module/platform/ui/WTavenorPlotscribeX.h"

#include <string_view>

namespace sheetwright {

class PdfInteractor;

class ProgressReporter {
public:
    explicit ProgressReporter(const PdfInteractor& owner) : owner_(owner) {}

    void setClientProgress(ComPtr<IConversionProgress> client) { client_ = std::move(client); }

    /// Adds `share` percent, or reports 100 when `complete`. False when the conversion is to stop.
    bool advance(float share, bool complete = false);
    bool isCancelled();

    /// Writes both lines of the status dialog, where that is in use.
    void setStatusText(std::u16string_view text) const;

    friend void ShowConversionStatusDialog(ProgressReporter& reporter);

private:
    bool usesStatusDialog() const;
    void askWhetherCancelled();
    void askClient();

    ComPtr<IConversionProgress> client_;
    WTavenorPlotscribeX server_;
    const PdfInteractor& owner_;
    float percent_ = 0;
    bool cancelled_ = false;
};

/// Starts again from 0 percent, and shows the status dialog where that is in use.
void ShowConversionStatusDialog(ProgressReporter& reporter);

} // namespace sheetwright
