/*
 * Defines the class AcDbVisualStyle under the DXF name VISUALSTYLE.
 */
#include "runtime/cad/database/objects/AcDbVisualStyle.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDbVisualStyle, AcDbObject, u"VISUALSTYLE");

} // namespace sheetwright
