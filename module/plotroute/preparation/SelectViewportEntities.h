// Asks the host which entities a view may show.
#pragma once

#include "runtime/cad/rx/AcDbObjectId.h"

namespace sheetwright {

class ViewportMarkerContext;

/// The topmost comes first. For a view of model space these are all its entities on layers that show
/// anywhere, so that one selection serves every viewport of the sheet. The views are left as they were.
AcDbObjectIdArray SelectViewportEntities(const ViewportMarkerContext& context);

} // namespace sheetwright
