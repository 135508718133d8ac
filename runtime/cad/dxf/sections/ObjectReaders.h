// The readers of the objects that have a bearing on what is drawn.
#pragma once

#include "runtime/cad/dxf/RecordReaders.h"

namespace sheetwright {
class AcDbLayout;
}

namespace sheetwright::dxf {

ObjectPtr readDictionary(const Record& record, ReadContext& context);
/// Also for records that are only a name in a dictionary, or one value.
ObjectPtr readXrecord(const Record& record, ReadContext& context);
ObjectPtr readDrawOrder(const Record& record, ReadContext& context);
ObjectPtr readSpatialFilter(const Record& record, ReadContext& context);
ObjectPtr readVisualStyle(const Record& record, ReadContext& context);
ObjectPtr readMlineStyle(const Record& record, ReadContext& context);
ObjectPtr readImageDefinition(const Record& record, ReadContext& context);
ObjectPtr readUnderlayDefinition(const Record& record, ReadContext& context);
ObjectPtr readRasterVariables(const Record& record, ReadContext& context);
ObjectPtr readWipeoutVariables(const Record& record, ReadContext& context);

std::unique_ptr<AcDbLayout> readLayout(const Record& record, ReadContext& context);

} // namespace sheetwright::dxf
