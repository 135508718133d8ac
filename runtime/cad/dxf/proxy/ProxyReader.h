// Entities of other programs, and a few of the format's own, carry a picture of themselves: proxy graphics.
#pragma once

#include "runtime/cad/dxf/RecordReaders.h"

namespace sheetwright::dxf {

/// What the picture of a record gave.
struct ProxyPicture {
    EntityPtr entity;       ///< null when there is no picture, or one that shows nothing
    bool isDamaged = false; ///< it shows nothing since it is damaged, which has been warned of
};

/// For a record of any type.
ProxyPicture readProxyPicture(const Record& record, ReadContext& context);

/// Null when the record has no picture, or one that shows nothing.
EntityPtr readProxy(const Record& record, ReadContext& context);

} // namespace sheetwright::dxf
