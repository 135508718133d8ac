// The module's connection to the user-interface server, which has every dialog, option and text.
// Whoever talks to the server keeps a handle for as long as it does:
//
//     const WTavenorPlotscribeX server;
//     if (server.settings().addBookmarks())
#pragma once

#include "module/platform/ui/IUiApplication.h"
#include "module/platform/ui/IUiBatch.h"
#include "module/platform/ui/IUiSettings.h"
#include "module/platform/ui/IUiStatusDialog.h"
#include "module/platform/ui/IUiStrings.h"

#include <memory>

namespace sheetwright {

struct UiServerConnection;

/// The first live handle creates the server's objects and the last one releases them. An object that
/// could not be created stays empty, and each call on it raises E_POINTER.
class WTavenorPlotscribeX {
public:
    /// Raises E_POINTER when there is no server.
    WTavenorPlotscribeX();

    const IUiApplication& application() const;
    const IUiSettings& settings() const;
    const IUiStrings& strings() const;
    const IUiStatusDialog& statusDialog() const;

    /// Shows one of the server's texts in a message box under the module's caption.
    void showMessage(TextId text, MessageIcon icon) const;

private:
    friend IUiBatch GetBatchServer();
    friend IUiBatchProgress GetBatchProgressObject();

    std::shared_ptr<UiServerConnection> connection_;
};

/// These are created on first use and stay until the last handle goes. Empty when they cannot be created.
IUiBatch GetBatchServer();
IUiBatchProgress GetBatchProgressObject();

} // namespace sheetwright
