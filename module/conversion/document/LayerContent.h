// The drawing's layers as optional content: a group for each, and the state in which a viewer opens and
// prints it.
#pragma once

#include "module/conversion/ConversionResult.h"
#include "runtime/folium/api/Handles.h"

#include <string_view>

namespace sheetwright {

class PDFCreator;

/// Runs before the first page and fills the conversion's `layerGroups`. A failure sets its `failureReason`.
ConversionResult WriteLayerOptionalContent(PDFCreator& creator);

/// Says who made a group, and what the drawing calls its layer.
folium::Object MakeLayerUsageDict(const PDFCreator& creator, std::u16string_view layerName);

} // namespace sheetwright
