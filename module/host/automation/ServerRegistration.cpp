/*
 * Makes the automation object findable and withdraws it again. The object is handed to COM under
 * its class id, and the cookie that comes back is kept here for the withdrawal. The registry
 * entries made along with it are what lets late-bound calls pass their check in
 * IsTypeLibraryRegistered.
 */
#include "module/host/automation/ServerRegistration.h"

#include "module/host/automation/CTvnrAcadPlotscribe.h"
#include "module/platform/CRegistry.h"
#include "runtime/system/Text.h"
#include "runtime/system/com/ClassTable.h"

#include <optional>

namespace sheetwright {
namespace {

constexpr Guid kTypeLibraryId{"{990EA380-186F-4D14-AC95-11598F2B66EB}"};

std::optional<std::uint32_t> classObjectCookie;

CRegistry typeLibraryKey() {
    return {RegistryRoot::ClassesRoot, u"TypeLib\\" + fromUtf8(kTypeLibraryId.text()) + u"\\1.0"};
}

CRegistry interfaceKey() {
    return {RegistryRoot::ClassesRoot, u"Interface\\" + fromUtf8(ITvnrAcadPlotscribe20140::kIid.text())};
}

} // namespace

void OfferAutomationObject() {
    classObjectCookie = CoRegisterClassObject(kPlotscribeClassId, makeComObject<CTvnrAcadPlotscribe>());
    DllRegisterServer();
}

void RevokeAutomationObject() {
    // The cookie is cleared before the call, so a second withdrawal, such as unloading after "_U",
    // does nothing.
    if (const auto cookie = std::exchange(classObjectCookie, std::nullopt))
        CoRevokeClassObject(*cookie);
}

bool IsTypeLibraryRegistered() {
    return typeLibraryKey().getStringW(u"").has_value();
}

HResult DllRegisterServer() {
    typeLibraryKey().setStringW(u"", u"Sheetwright 1.0 Type Library");
    typeLibraryKey().setStringW(u"Name", u"SheetwrightLib20140");
    interfaceKey().setStringW(u"", u"ITvnrAcadPlotscribe20140");
    interfaceKey().setStringW(u"TypeLib", fromUtf8(kTypeLibraryId.text()));
    return S_OK;
}

HResult DllUnregisterServer() {
    interfaceKey().deleteKeyTree();
    // Only the type library's key decides the result; whether the interface key was there does not
    // matter.
    return typeLibraryKey().deleteKeyTree() ? S_OK : TYPE_E_LIBNOTREGISTERED;
}

HResult DllGetClassObject(const Guid&, const Guid&, void** result) {
    if (!result)
        return E_POINTER;
    *result = nullptr;
    // Refused for whatever class is asked, as clients reach the object through its registration
    // with COM instead.
    return CLASS_E_CLASSNOTAVAILABLE;
}

HResult DllCanUnloadNow() {
    return S_OK;
}

} // namespace sheetwright
