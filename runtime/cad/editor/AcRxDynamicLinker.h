// Loads modules and sends them the host's messages.
#pragma once

#include "runtime/cad/rx/AcRxObject.h"
#include "runtime/system/process/Library.h"

#include <list>
#include <string>
#include <string_view>

namespace sheetwright {

namespace AcRx {
enum AppMsgCode : int { kInitAppMsg = 1, kUnloadAppMsg = 2, kLoadDwgMsg = 3, kUnloadDwgMsg = 4 };
enum AppRetCode : int { kRetOK = 0, kRetError = 3 };
} // namespace AcRx

// What a module exports, as "acrxEntryPoint" and "acrxGetApiVersion". The packet names the module to the
// linker.
using AcRxEntryPoint = AcRx::AppRetCode(AcRx::AppMsgCode message, void* packet);
using AcRxGetApiVersion = int();
constexpr int kAcRxApiVersion = 19;

/// In the system registry as "DynamicLinker".
class AcRxDynamicLinker final : public AcRxObject {
    RX_DECLARE_CLASS(AcRxDynamicLinker);

public:
    /// False when there is no such module, it is for another version of the host, or it refuses to start.
    bool loadModule(std::u16string_view fileName);

    /// False when the module is not loaded, or has not unlocked itself.
    bool unloadModule(std::u16string_view fileName);
    void unloadAllModules();
    bool isModuleLoaded(std::u16string_view fileName) const;

    void unlockApplication(void* packet);
    void registerAppMDIAware(void* packet);

    /// Whether a loaded module cannot cope with several documents.
    bool forcesSingleDocument() const;

    void sendToAll(AcRx::AppMsgCode message);

private:
    struct Module {
        std::u16string fileName;
        Library library;
        AcRxEntryPoint* entryPoint = nullptr;
        bool isLocked = true;
        bool isMdiAware = false;
    };

    std::list<Module>::const_iterator find(std::u16string_view fileName) const;
    void unload(std::list<Module>::const_iterator module);

    std::list<Module> modules_;
};

AcRxDynamicLinker& acrxDynamicLinker();

} // namespace sheetwright
