// The font engine: the faces of the catalog behind the procedures that the module calls.
#pragma once

#include "runtime/engines/base/ProcedureRegistry.h"

#include <span>

namespace sheetwright {
class Face;
struct TyphFontDict;
} // namespace sheetwright

namespace sheetwright::engines {

std::span<const Implementation> fontProcedures();

/// For the PDF library, which embeds the faces that the module has found.
const Face& faceOf(const TyphFontDict& dict);

} // namespace sheetwright::engines
