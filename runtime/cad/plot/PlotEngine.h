// The device "Tavenor PDF": the host's plot engine, which flattens a layout as a printer driver does and
// writes the PDF file that its job names.
//
//     entities -> draw/Geometry -> draw/CurveTracer -> draw/Projector -> (page/Scene) -> page/PageWriter
#pragma once

#include "runtime/cad/rx/AcDbObjectId.h"

namespace sheetwright::plot {

/// False when the layout is set up for another device or has no job. A job that fails or is cancelled leaves
/// no file.
bool plotLayout(AcDbObjectId layoutId);

} // namespace sheetwright::plot
