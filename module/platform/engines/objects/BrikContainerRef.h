// A container is the general object of the engines: counted, of a named class, with methods found by name.
#pragma once

#include "module/platform/engines/binding/EngineRef.h"

namespace sheetwright {

struct BrikContainer;

/// Throws "invalid container" when the library refuses the object.
bool AddRefContainer(BrikContainer* object);
void ReleaseContainer(BrikContainer* object);
using BrikContainerRef = EngineRef<BrikContainer, AddRefContainer, ReleaseContainer>;

[[noreturn]] void ThrowInvalidContainer();

/// Ends an object on which nobody has taken a reference.
void DeleteUnownedContainer(BrikContainer* object);

/// The name of the object's class. Objects of one class give the same pointer.
const char* GetObjectSignature(const BrikContainer* object);

} // namespace sheetwright
