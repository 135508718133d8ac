// How clients find the module's automation object: it is offered as a running object, and its type
// library is entered into the registry.
#pragma once

#include "runtime/system/com/ComError.h"
#include "runtime/system/com/Guid.h"

namespace sheetwright {

/// Makes an object, which the first client to activate its class gets, and registers the type library.
void OfferAutomationObject();
/// Withdraws the newest offer, if there is one.
void RevokeAutomationObject();

bool IsTypeLibraryRegistered();

// The exports of an in-process server. The class has no factory, and its object never holds the module
// loaded.
HResult DllRegisterServer();
HResult DllUnregisterServer();
HResult DllGetClassObject(const Guid& classId, const Guid& iid, void** result);
HResult DllCanUnloadNow();

} // namespace sheetwright
