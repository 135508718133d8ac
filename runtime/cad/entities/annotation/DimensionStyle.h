// The dimension variables as they hold for one dimension, leader or tolerance frame.
#pragma once

#include "runtime/cad/database/tables/AcDbDimStyleTableRecord.h"

namespace sheetwright {

/// The style's variables under the entity's overrides, with all sizes multiplied by the overall scale.
AcDbDimVariables effectiveDimVariables(const AcDbObject& entity, AcDbObjectId styleId);

} // namespace sheetwright
