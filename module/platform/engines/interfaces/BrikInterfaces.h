// The interfaces of the component library. The first four are bound as a context starts.
#pragma once

#include "module/platform/engines/binding/InterfaceTable.h"

namespace sheetwright {

extern InterfaceTable BrikContainerInterface;
extern InterfaceTable BrikErrorInterface;
extern InterfaceTable BrikStringInterface;
extern InterfaceTable BrikMemoryInterface;
extern InterfaceTable BrikSharedBuffInterface;
extern InterfaceTable BrikCacheInterface;
extern InterfaceTable BrikStreamFactoryInterface;
extern InterfaceTable BrikFilterInterface;
extern InterfaceTable BrikProgressInterface;

} // namespace sheetwright
