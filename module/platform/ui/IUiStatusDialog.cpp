/*
 * Turns each step of the progress window into one call on the server, made by member number.
 * Nothing is remembered here, so the order is the caller's to keep, such as beginning a print job
 * before asking for its result. Percentage and cancellation are properties, the rest are methods.
 */
#include "module/platform/ui/IUiStatusDialog.h"

namespace sheetwright {

using ui::StatusDialogMember;

void IUiStatusDialog::show(std::u16string_view productCode, std::u16string_view title,
                           std::u16string_view detail, WindowHandle parent) const {
    call(StatusDialogMember::Show, productCode, title, detail, parent);
}

void IUiStatusDialog::close() const {
    call(StatusDialogMember::Close);
}

void IUiStatusDialog::setTitleText(std::u16string_view text) const {
    call(StatusDialogMember::SetTitleText, text);
}

void IUiStatusDialog::setDetailText(std::u16string_view text) const {
    call(StatusDialogMember::SetDetailText, text);
}

void IUiStatusDialog::setPercent(int percent) const {
    invoke(StatusDialogMember::Percent, InvokeKind::PropertyPut, percent);
}

bool IUiStatusDialog::cancelled() const {
    return invoke(StatusDialogMember::Cancelled, InvokeKind::PropertyGet).toBool();
}

void IUiStatusDialog::beginPrintJob(std::u16string_view outputPath, std::u16string_view documentName) const {
    call(StatusDialogMember::BeginPrintJob, outputPath, documentName);
}

ui::PrintJobResult IUiStatusDialog::endPrintJob() const {
    // The outcome arrives as a plain number and is cast without a range check.
    return ui::PrintJobResult{call(StatusDialogMember::EndPrintJob, 0).toInt()};
}

void IUiStatusDialog::recordJob(const JobCommandInfo& command, const ConversionStatistics& statistics,
                                const IUiSettings& settings) const {
    // The statistics go by address, so they must stay alive until the call returns.
    call(StatusDialogMember::RecordJob, command.name, command.category, command.source, command.number,
         &statistics, settings.dispatch());
}

} // namespace sheetwright
