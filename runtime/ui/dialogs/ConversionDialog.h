// The conversion dialog: which layouts and which layers. The options answer it, or with --ask the user.
#pragma once

#include "runtime/ui/options/Options.h"
#include "runtime/ui/protocol/Records.h"

#include <optional>
#include <vector>

namespace sheetwright::ui {

/// What the module offers for choosing layers.
struct LayerOffer {
    std::vector<LayerRecord> layers;
    std::vector<LayoutLayersRecord> predefinedSets;
    std::vector<StoredSettingsRecord> storedSets;
};

/// `layouts` starts with the model. Both give nothing when the user gives up, or after an error line that
/// says which name is unknown.
std::optional<std::vector<LayoutRecord>> chooseLayouts(const std::vector<LayoutRecord>& layouts,
                                                       const Options& options);
std::optional<LayerSettings> chooseLayers(const LayerOffer& offer, const Options& options);

} // namespace sheetwright::ui
