#include "module/platform/engines/BrikContext.h"

#include "module/platform/engines/BrikError.h"
#include "module/platform/engines/binding/ContextClients.h"
#include "module/platform/engines/interfaces/BrikInterfaces.h"
#include "runtime/system/ScopeExit.h"

#include <algorithm>

namespace sheetwright {
namespace {

constexpr std::uint32_t kNoGeneration = 0;
constexpr char kBaseOwner[] = "Brik";

/// The procedures that belong to no interface.
struct BrikBaseProcs {
    int (*registerProcAddress)(const char*, const char*, const char*, AnyProcedure) = nullptr;
    AnyProcedure reportError = nullptr;
    AnyProcedure unregisterInterface = nullptr;
    const std::uint32_t* (*getUnregisterCountAddr)() = nullptr;
    AnyProcedure isMultiThreaded = nullptr;
};

BrikGetProcFn boundLookup = nullptr;
BrikBaseProcs baseProcs;
bool baseTablesBound = false;
std::int32_t primaryInstanceOffset = 0;
std::uint32_t callCounter = 0;

template <class Pointer>
bool resolve(Pointer& procedure, const char* name) {
    procedure = reinterpret_cast<Pointer>(boundLookup(kBaseOwner, name, name));
    return procedure != nullptr;
}

bool resolveBaseProcs() {
    const bool found[] = {resolve(baseProcs.registerProcAddress, "BrikRegisterProcAddress"),
                          resolve(baseProcs.reportError, "BrikReportError"),
                          resolve(baseProcs.unregisterInterface, "BrikUnregisterInterface"),
                          resolve(baseProcs.getUnregisterCountAddr, brik::GetUnregisterCountAddr.name.data()),
                          resolve(baseProcs.isMultiThreaded, "BrikIsMultiThreaded")};
    return std::ranges::find(found, false) == std::end(found);
}

bool bindBaseTables() {
    if (!BrikContainerInterface.get())
        return false;
    primaryInstanceOffset = BrikContainerInterface.call<brik::GetOffsetToPrimaryInstance>();
    if (!BrikErrorInterface.get() || !HoldStaticErrors() || !BrikStringInterface.get())
        return false;
    BrikMemoryInterface.require();
    return true;
}

void unbind() {
    ReleaseStaticErrors();
    boundLookup = nullptr;
    MakerLibraryGeneration = &kNoGeneration;
}

} // namespace

const std::uint32_t* MakerLibraryGeneration = &kNoGeneration;

bool BrikClientInit(BrikGetProcFn lookup) {
    if (boundLookup || !lookup)
        return boundLookup != nullptr;

    // The new context's count may happen to be the one at which the last context's tables were bound.
    ForgetInterfaceTables();
    boundLookup = lookup;
    ScopeExit undo(unbind);
    if (!resolveBaseProcs())
        return false;
    baseTablesBound = false;
    MakerLibraryGeneration = baseProcs.getUnregisterCountAddr();
    if (!bindBaseTables())
        return false;
    baseTablesBound = true;
    if (!RunLazyInits())
        return false;
    InstallCachePurgeHook();
    undo.dismiss();
    return true;
}

void BrikClientTerminate() {
    if (!boundLookup)
        return;
    RemoveCachePurgeHook();
    PurgeAllClients();
    RunLazyTerminates();
    unbind();
}

BrikGetProcFn StartBrikContext(BrikInitializeFn* initialize, const BrikStartValues& values) {
    const BrikGetProcFn lookup = initialize(values, ++callCounter);
    return BrikClientInit(lookup) ? lookup : nullptr;
}

BrikGetProcFn StartDefaultBrikContext(BrikInitializeFn* initialize) {
    return StartBrikContext(initialize, {});
}

void BrikClientShutdown(BrikTerminateFn* terminate) {
    BrikClientTerminate();
    ForgetInterfaceTables();
    callCounter = terminate();
}

void BrikClientReset() {
    ForgetInterfaceTables();
    PurgeClient::forEach([](PurgeClient& client) { client.reset(); });
    LazyTerminate::forEach([](LazyTerminate& node) { node.reset(); });
    unbind();
}

AnyProcedure LookupProc(const char* interfaceName, const char* shortName, const char* procName) {
    if (!boundLookup)
        return nullptr;
    const AnyProcedure found = boundLookup(interfaceName, shortName, procName);
    if (!found && baseTablesBound)
        ThrowBrikErrorMessage("", kBaseOwner);
    return found;
}

bool RegisterClientProcedures(const char* interfaceName, std::span<const ClientProcedure> procedures) {
    return boundLookup && std::ranges::all_of(procedures, [&](const ClientProcedure& procedure) {
               return baseProcs.registerProcAddress(interfaceName, procedure.shortName, procedure.procName,
                                                    procedure.address) != 0;
           });
}

std::int32_t OffsetToPrimaryInstance() {
    return primaryInstanceOffset;
}

} // namespace sheetwright
