// The way into the host's automation objects. A missing object, and a call that fails, raise a `ComError`.
#pragma once

#include "runtime/cad/editor/automation/HostAutomation.h"

#include <string>
#include <string_view>

namespace sheetwright {

using HostApplication = ComPtr<IHostApplication>;
using HostDocument = ComPtr<IHostDocument>;

/// Empty when the host does not export its application object.
HostApplication GetHostApplicationDispatch();

/// Empty when no drawing is open.
inline HostDocument GetActiveDocument(const HostApplication& application = GetHostApplicationDispatch()) {
    return application->activeDocument();
}

/// Whether the drawing is saved.
inline bool QueryHostDocumentState(const HostDocument& document) {
    return document->saved();
}

/// The commands have run when this returns.
inline CommandOutcome SendDocumentCommand(const HostDocument& document, std::u16string_view commands) {
    return document->sendCommand(commands);
}

inline Variant GetDocumentVariable(const HostDocument& document, std::u16string_view name) {
    return document->getVariable(name);
}

inline void SetDocumentVariable(const HostDocument& document, std::u16string_view name,
                                const Variant& value) {
    document->setVariable(name, value);
}

inline ComPtr<IHostPreferencesFiles> GetHostPreferencesFiles() {
    return GetHostApplicationDispatch()->preferences()->files();
}

inline std::u16string GetHostPlotStyleFolder() {
    return GetHostPreferencesFiles()->printerStyleSheetPath();
}

/// Folders, parted by semicolons.
inline std::u16string GetHostSupportPath() {
    return GetHostPreferencesFiles()->supportPath();
}

} // namespace sheetwright
