// The layouts of a drawing that can become pages.
#pragma once

#include "runtime/cad/rx/AcDbObjectId.h"
#include "runtime/ui/protocol/Records.h"

#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

enum class ModelLayout { Include, Omit };

/// A paper layout that holds no entity is left out.
AcDbObjectIdArray CollectLayoutsInTabOrder(const AcDbDatabase& database, ModelLayout model);

/// The same layouts with the model, each selected and titled with its name.
std::vector<LayoutRecord> BuildLayoutRecords(const AcDbDatabase& database);

/// Null when there is no such layout.
AcDbObjectId LayoutIdByName(const AcDbDatabase& database, std::u16string_view name);

} // namespace sheetwright
