/*
 * Defines the runtime class of AcDbMLeaderStyle, with AcDbObject as its parent.
 */
#include "runtime/cad/entities/text/AcDbMLeaderStyle.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDbMLeaderStyle, AcDbObject, u"MLEADERSTYLE");

} // namespace sheetwright
