#include "module/platform/engines/objects/BrikContainerRef.h"

#include "module/platform/engines/BrikContext.h"
#include "module/platform/engines/BrikError.h"
#include "module/platform/engines/interfaces/BrikInterfaces.h"
#include "runtime/engines/api/BrikObjectProcedures.h"

namespace sheetwright {

bool AddRefContainer(BrikContainer* object) {
    if (BrikContainerInterface.call<brik::ContainerAddRef>(object) == 0)
        ThrowInvalidContainer();
    return true;
}

void ReleaseContainer(BrikContainer* object) {
    BrikContainerInterface.callIfBound<brik::ContainerRelease>(object);
}

void ThrowInvalidContainer() {
    ThrowBrikErrorMessage("invalid container");
}

void DeleteUnownedContainer(BrikContainer* object) {
    if (object)
        BrikContainerInterface.callIfBound<brik::DeleteUnownedContainer>(object);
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
