// How fine a drawing's detail is, judged by its lettering.
#pragma once

#include "runtime/cad/rx/AcDbObjectId.h"

#include <optional>

namespace sheetwright {

/// The height that about a quarter of the block's texts do not exceed, those in its blocks and dimensions
/// included. It is taken from a sample, so a large drawing costs no more than a small one.
std::optional<double> heightOfSmallText(AcDbObjectId blockId);

} // namespace sheetwright
