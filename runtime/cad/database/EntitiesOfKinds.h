// Finds the few entities of some kinds among many, for a scan that has to look at those alone. The workers
// look through a long list in parts.
#pragma once

#include "runtime/cad/rx/AcDbObjectId.h"

#include <span>
#include <vector>

namespace sheetwright {

class AcRxClass;

/// The indices of the objects among `ids` whose class is one of `kinds` or is derived from one, in rising
/// order. Nothing may change while it looks.
std::vector<std::size_t> IndicesOfKinds(std::span<const AcDbObjectId> ids,
                                        std::span<const AcRxClass* const> kinds);

} // namespace sheetwright
