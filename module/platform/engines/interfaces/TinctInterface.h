// The one interface of the colour engine.
#pragma once

#include "module/platform/engines/binding/InterfaceTable.h"

namespace sheetwright {

extern InterfaceTable TinctInterface2;

} // namespace sheetwright
