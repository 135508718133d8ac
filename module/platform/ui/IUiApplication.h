// The main object of the user-interface server, with its dialogs, and the two small ones beside it.
#pragma once

#include "module/platform/ui/IUiSettings.h"
#include "module/platform/ui/IUiStrings.h"
#include "module/platform/ui/UiObject.h"
#include "runtime/system/Window.h"
#include "runtime/ui/protocol/Classes.h"

#include <string>
#include <string_view>

namespace sheetwright {

/// How the module names its host to the server.
constexpr std::u16string_view kHostProductCode = u"c2014";

class IUiApplicationInfo : public UiObject {
public:
    using UiObject::UiObject;

    void setHostProduct(std::u16string_view productCode) const;
};

class IUiPrintSupport : public UiObject {
public:
    using UiObject::UiObject;

    bool isPrinterReady() const;
};

/// What the conversion dialog is given. It asks about layouts, or layers, only when it has their records.
struct ConversionDialogArguments {
    Variant layoutRecords;
    Variant layoutSelection; ///< filled by the dialog
    Variant layerRecords;
    Variant storedSettings; ///< may be changed by the dialog
    Variant predefinedLayerSets;
    Variant layerSettings; ///< may be changed by the dialog
};

class IUiApplication : public UiObject {
public:
    using UiObject::UiObject;

    HResult connectHost(std::u16string_view product, std::u16string_view version,
                        WindowHandle mainWindow) const;

    IUiStrings strings() const;
    IUiSettings settings() const;
    IUiPrintSupport printSupport() const;
    std::u16string metadataPacket() const;

    bool showSettingsDialog(std::u16string_view productCode) const;
    ui::ConversionDialogResult runConversionDialog(ConversionDialogArguments& arguments) const;

    /// Both give the empty text when no path was chosen.
    std::u16string askOutputPath(WindowHandle parent, std::u16string_view folder, bool prompt,
                                 std::u16string_view proposal) const;
    std::u16string askBatchOutput(std::u16string_view folder, std::u16string_view proposedName) const;

    bool showResult(std::u16string_view path) const;
    ui::MailResult mailDocument(std::u16string_view path) const;
    bool sendForReview(std::u16string_view path) const;

    bool writeMenuFile(std::u16string_view path) const;
    /// Has the server write an icon, and gives the file's path.
    std::u16string iconPath(ui::ToolbarIcon icon, std::u16string_view folder,
                            std::u16string_view fileName) const;
};

} // namespace sheetwright
