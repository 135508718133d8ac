// The drawing's layers as the conversion dialog sees them. The layer of definition points never plots,
// so it is in no list.
#pragma once

#include "runtime/ui/protocol/Records.h"

#include <vector>

namespace sheetwright {

class AcDbDatabase;
class IUiStrings;

/// In table order, each with its state.
std::vector<LayerRecord> BuildLayerRecords(const AcDbDatabase& database);

/// Six sets of positions in those records: in use, on, plottable, of external references, all and frozen.
std::vector<LayoutLayersRecord> MakePredefinedLayerSets(const AcDbDatabase& database,
                                                        const IUiStrings& strings);

/// One unlocked group for each layer, under the layer's own name.
LayerSettings MakeDefaultLayerSettings(const std::vector<LayerRecord>& layers);

} // namespace sheetwright
