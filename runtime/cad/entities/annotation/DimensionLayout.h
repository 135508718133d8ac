// Works out the picture of a dimension from what it measures, for drawings that come without one.
#pragma once

#include "runtime/cad/entities/annotation/AcDbDimension.h"

namespace sheetwright {

struct AcDbDimVariables;

/// New entities in the coordinates of the dimension's plane; none when the definition measures nothing.
AcDbEntityList layOutDimension(const AcDbDimension::Definition& definition, const AcDbDimVariables& style,
                               const AcDbDatabase& database);

} // namespace sheetwright
