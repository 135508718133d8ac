// Copies entities to the end of their block with markers between them: one at the start for each view, one
// wherever the layer changes, and one at the end. A block reference whose content lies on several layers is
// replaced by a reference to a new block with such markers inside. The originals move to the hidden layer, so
// that only the copies plot.
#pragma once

#include "module/plotroute/markers/ViewportMarkerContext.h"

namespace sheetwright {

struct ConverterState;

/// The selection has its topmost entity first. Each context learns the layers of its markers.
void CopyEntitiesBetweenMarkers(const ConverterState& state, const AcDbObjectIdArray& selection,
                                AcDbObjectId blockId, const MarkerContexts& contexts);

} // namespace sheetwright
