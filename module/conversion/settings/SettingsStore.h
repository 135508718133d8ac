// The named sets of layer settings that are kept in a drawing.
//
// The named-objects dictionary holds a dictionary "Tavenor - Sheetwright" with one Xrecord for each set.
// Its one text is a small document of the PDF library, a character for each byte. The document's root has an
// array "C" of entries: "D" the layer's name, "P" its group's name, "F" whether that is locked and, for an
// enclosing group, "A" the entries of its layers. Names are in the ANSI code page.
#pragma once

#include "runtime/ui/protocol/Records.h"

#include <optional>
#include <vector>

namespace sheetwright {

class AcDbDatabase;

/// Nothing when the drawing has no set. The PDF library must be running, here as below.
std::optional<std::vector<StoredSettingsRecord>> LoadStoredSettings(const AcDbDatabase& database);

/// Makes these the drawing's sets. One that has no settings, or cannot be saved, stays as the drawing has it.
void StoreSettings(const AcDbDatabase& database, const std::vector<StoredSettingsRecord>& sets);

} // namespace sheetwright
