// The server's main object, which hands out the others and runs the dialogs.
#pragma once

#include "runtime/ui/objects/ServerObject.h"
#include "runtime/ui/protocol/Classes.h"

namespace sheetwright::ui {

class Application : public ServerObject {
public:
    using ServerObject::ServerObject;

    Variant Invoke(DispId member, InvokeKind kind, DispatchArguments arguments) override;

private:
    ConversionDialogResult runConversionDialog(DispatchArguments arguments) const;
    void showSettingsDialog() const;
};

/// Learns which host the server is working for.
class ApplicationInfo : public ServerObject {
public:
    using ServerObject::ServerObject;

    Variant Invoke(DispId member, InvokeKind kind, DispatchArguments arguments) override;
};

} // namespace sheetwright::ui
