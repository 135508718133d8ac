// The memory that the module lends to the JPEG 2000 library.
#pragma once

#include "runtime/engines/api/Exports.h"

namespace sheetwright {

/// Its buffers are shared buffers of the component library.
const JpxCallbackTable& JpxCallbacks();

} // namespace sheetwright
