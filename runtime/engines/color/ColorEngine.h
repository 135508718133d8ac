// The colour engine. It offers the installed sRGB profile, which is of version 2 as PDF/A-1 demands.
#pragma once

#include "runtime/engines/base/ProcedureRegistry.h"

#include <span>

namespace sheetwright::engines {

std::span<const Implementation> colorProcedures();

} // namespace sheetwright::engines
