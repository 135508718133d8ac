// The server's progress window for one conversion. Print jobs and job records go through it too.
#pragma once

#include "module/platform/ui/IUiSettings.h"
#include "module/platform/ui/UiObject.h"
#include "runtime/system/Window.h"
#include "runtime/ui/protocol/Classes.h"
#include "runtime/ui/protocol/Records.h"

#include <string_view>

namespace sheetwright {

class IUiStatusDialog : public UiObject {
public:
    using UiObject::UiObject;

    void show(std::u16string_view productCode, std::u16string_view title, std::u16string_view detail,
              WindowHandle parent) const;
    void close() const;
    void setTitleText(std::u16string_view text) const;
    void setDetailText(std::u16string_view text) const;
    void setPercent(int percent) const;
    bool cancelled() const;

    void beginPrintJob(std::u16string_view outputPath, std::u16string_view documentName) const;
    /// Returns when the server has the job's outcome.
    ui::PrintJobResult endPrintJob() const;

    void recordJob(const JobCommandInfo& command, const ConversionStatistics& statistics,
                   const IUiSettings& settings) const;
};

} // namespace sheetwright
