// The look that a block reference hands down to the entities of its block.
#pragma once

#include "runtime/cad/rx/AcCmColor.h"
#include "runtime/cad/rx/AcDbEnums.h"
#include "runtime/cad/rx/AcDbObjectId.h"

#include <cstdint>

namespace sheetwright {

/// Properties none of which is ByLayer or ByBlock any more. Layers have them, and so have block references
/// once theirs are resolved.
struct ResolvedLook {
    AcCmEntityColor color = AcCmEntityColor::fromIndex(AcCmEntityColor::kACIforeground);
    AcDb::LineWeight lineWeight = AcDb::kLnWtByLwDefault;
    AcDbObjectId linetypeId;
    AcDbObjectId plotStyleNameId;
    std::uint8_t alpha = AcCmTransparency::kOpaque;
};

struct BlockTraits {
    ResolvedLook look;    ///< for whatever is ByBlock
    AcDbObjectId layerId; ///< for whatever is on layer 0
    AcDbObjectId blockId;
};

} // namespace sheetwright
