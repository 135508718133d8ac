#include "module/platform/engines/objects/BrikContainerRef.h"

#include "module/platform/engines/BrikContext.h"
#include "module/platform/engines/BrikError.h"
#include "module/platform/engines/interfaces/BrikInterfaces.h"

namespace sheetwright {
namespace {

constexpr Procedure<std::uint32_t(BrikContainer*)> kAddRef{"BrikAddRefContainerV2Proc"};
constexpr Procedure<void(BrikContainer*)> kRelease{"BrikReleaseContainerProc"};
constexpr Procedure<void(BrikContainer*)> kDeleteUnowned{"BrikDeleteUnownedContainerProc"};

} // namespace

bool AddRefContainer(BrikContainer* object) {
    if (BrikContainerInterface.call<kAddRef>(object) == 0)
        ThrowInvalidContainer();
    return true;
}

void ReleaseContainer(BrikContainer* object) {
    BrikContainerInterface.callIfBound<kRelease>(object);
}

void ThrowInvalidContainer() {
    ThrowBrikErrorMessage("invalid container");
}

void DeleteUnownedContainer(BrikContainer* object) {
    if (object)
        BrikContainerInterface.callIfBound<kDeleteUnowned>(object);
}

const char* GetObjectSignature(const BrikContainer* object) {
    const auto* address = reinterpret_cast<const std::byte*>(object);
    const char* signature =
        object ? reinterpret_cast<const BrikPrimaryInstance*>(address + OffsetToPrimaryInstance())->signature
               : nullptr;
    if (!signature)
        ThrowBrikErrorMessage("couldn't get signature");
    return signature;
}

} // namespace sheetwright
