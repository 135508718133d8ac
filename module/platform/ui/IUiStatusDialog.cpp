#include "module/platform/ui/IUiStatusDialog.h"

namespace sheetwright {

using Member = ui::StatusDialogMember;

void IUiStatusDialog::show(std::u16string_view productCode, std::u16string_view title,
                           std::u16string_view detail, WindowHandle parent) const {
    call(Member::Show, productCode, title, detail, parent);
}

void IUiStatusDialog::close() const {
    call(Member::Close);
}

void IUiStatusDialog::setTitleText(std::u16string_view text) const {
    call(Member::SetTitleText, text);
}

void IUiStatusDialog::setDetailText(std::u16string_view text) const {
    call(Member::SetDetailText, text);
}

void IUiStatusDialog::setPercent(int percent) const {
    invoke(Member::Percent, InvokeKind::PropertyPut, percent);
}

bool IUiStatusDialog::cancelled() const {
    return invoke(Member::Cancelled, InvokeKind::PropertyGet).toBool();
}

void IUiStatusDialog::beginPrintJob(std::u16string_view outputPath, std::u16string_view documentName) const {
    call(Member::BeginPrintJob, outputPath, documentName);
}

ui::PrintJobResult IUiStatusDialog::endPrintJob() const {
    return ui::PrintJobResult{call(Member::EndPrintJob, 0).toInt()};
}

void IUiStatusDialog::recordJob(const JobCommandInfo& command, const ConversionStatistics& statistics,
                                const IUiSettings& settings) const {
    call(Member::RecordJob, command.name, command.category, command.source, command.number, &statistics,
         settings.dispatch());
}

} // namespace sheetwright
