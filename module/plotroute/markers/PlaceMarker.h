// Puts markers, and the layers that they lie on, into the working drawing.
#pragma once

#include "module/plotroute/markers/ViewportMarkerContext.h"

#include <string>

namespace sheetwright {

class AcDbBlockTableRecord;
struct ConverterState;
struct PlottedLayoutRecord;

/// Null when the name is taken.
AcDbObjectId AddLayerRecord(std::u16string name);

/// A new layer with a name that none has had in this process.
AcDbObjectId CreateMarkerLayer();

/// Makes one new layer current, and another, which does not plot, the state's hidden layer.
void CreatePageMarkerLayers(ConverterState& state);

/// Appends a marker to a block. In a block that is shown through references, `worldToBlock` undoes them.
void PlaceMarker(const ViewportMarkerContext& context, AcDbBlockTableRecord& block, MarkerCode code,
                 const AcGeMatrix3d& worldToBlock = AcGeMatrix3d::kIdentity);

/// Ends model space with three markers in an L, from which the plot's true transform can be measured. A plot
/// that is shaded, or that fills nothing, gets none.
void PlaceCalibrationMarkers(ConverterState& state, PlottedLayoutRecord& record);

} // namespace sheetwright
