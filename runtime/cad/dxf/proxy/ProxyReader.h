// Entities of other programs, and a few of the format's own, carry a picture of themselves: proxy graphics.
#pragma once

#include "runtime/cad/dxf/RecordReaders.h"

namespace sheetwright::dxf {

/// For a record of any type. Null when it has no picture, or one that shows nothing.
EntityPtr readProxy(const Record& record, ReadContext& context);

} // namespace sheetwright::dxf
