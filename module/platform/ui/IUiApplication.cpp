#include "module/platform/ui/IUiApplication.h"

namespace sheetwright {

using ui::ApplicationMember;

void IUiApplicationInfo::setHostProduct(std::u16string_view productCode) const {
    call(ui::ApplicationInfoMember::SetHostProduct, productCode);
}

bool IUiPrintSupport::isPrinterReady() const {
    return call(ui::PrintSupportMember::IsPrinterReady, 0).toBool();
}

HResult IUiApplication::connectHost(std::u16string_view product, std::u16string_view version,
                                    WindowHandle mainWindow) const {
    return call(ApplicationMember::ConnectHost, product, version, mainWindow).toInt();
}

IUiStrings IUiApplication::strings() const {
    return IUiStrings(call(ApplicationMember::Strings).toObject().query<IDispatch>(ui::kStringsIid));
}

IUiSettings IUiApplication::settings() const {
    return IUiSettings(call(ApplicationMember::Settings).toObject().query<IDispatch>(ui::kSettingsIid));
}

IUiPrintSupport IUiApplication::printSupport() const {
    return IUiPrintSupport(
        call(ApplicationMember::PrintSupport).toObject().query<IDispatch>(ui::kPrintSupportIid));
}

std::u16string IUiApplication::metadataPacket() const {
    return call(ApplicationMember::MetadataPacket).toText();
}

bool IUiApplication::showSettingsDialog(std::u16string_view productCode) const {
    return call(ApplicationMember::ShowSettingsDialog, productCode).toBool();
}

ui::ConversionDialogResult IUiApplication::runConversionDialog(ConversionDialogArguments& arguments) const {
    const auto withLayouts = [&](Variant& value) {
        return arguments.layoutRecords.isEmpty() ? nullptr : &value;
    };
    const auto withLayers = [&](Variant& value) {
        return arguments.layerRecords.isEmpty() ? nullptr : &value;
    };
    const Variant result =
        call(ApplicationMember::RunConversionDialog, withLayouts(arguments.layoutRecords),
             withLayouts(arguments.layoutSelection), withLayers(arguments.layerRecords),
             &arguments.storedSettings, withLayers(arguments.predefinedLayerSets), &arguments.layerSettings);
    return ui::ConversionDialogResult{result.toInt()};
}

std::u16string IUiApplication::askOutputPath(WindowHandle parent, std::u16string_view folder, bool prompt,
                                             std::u16string_view proposal) const {
    return call(ApplicationMember::AskOutputPath, parent, folder, Variant(prompt).toInt(), proposal,
                ComPtr<IUnknown>())
        .toText();
}

std::u16string IUiApplication::askBatchOutput(std::u16string_view folder,
                                              std::u16string_view proposedName) const {
    return call(ApplicationMember::AskBatchOutput, folder, 1, proposedName, ComPtr<IUnknown>()).toText();
}

bool IUiApplication::showResult(std::u16string_view path) const {
    return call(ApplicationMember::ShowResult, path, 0).toBool();
}

ui::MailResult IUiApplication::mailDocument(std::u16string_view path) const {
    std::int32_t code = 0;
    call(ApplicationMember::MailDocument, path, std::u16string(), &code);
    return ui::MailResult{code};
}

bool IUiApplication::sendForReview(std::u16string_view path) const {
    std::int32_t code = 0;
    return call(ApplicationMember::SendForReview, path, &code).toBool();
}

bool IUiApplication::writeMenuFile(std::u16string_view path) const {
    return call(ApplicationMember::WriteMenuFile, 1, path).toBool();
}

std::u16string IUiApplication::iconPath(ui::ToolbarIcon icon, std::u16string_view folder,
                                        std::u16string_view fileName) const {
    return call(ApplicationMember::IconPath, icon, folder, fileName).toText();
}

} // namespace sheetwright
