/*
 * Defines the class AcDbXrecord under the DXF name XRECORD.
 */
#include "runtime/cad/database/objects/AcDbXrecord.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDbXrecord, AcDbObject, u"XRECORD");

} // namespace sheetwright
